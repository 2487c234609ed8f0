/*
 * Turns tones into timed flashes by keeping only the moment the latest flash ends, which the
 * queries compare with the caller's clock.
 */
#include "host/VisibleBell.h"

#include <limits>

namespace ds {

std::optional<BellMode> bellModeNamed(std::string_view name) {
    if (name == "auto") return BellMode::Auto;
    if (name == "both") return BellMode::Both;
    if (name == "none") return BellMode::None;
    return std::nullopt;
}

void VisibleBell::ring(double nowMs, int milliseconds, bool heard) {
    const bool flashes = mode_ == BellMode::Both || (mode_ == BellMode::Auto && !heard);
    // A 300 ms tone at 1000 is lit until 1200, leaving 100 ms dark before the next; a tone without
    // a flash leaves the old end standing.
    if (flashes && milliseconds > 0) litUntilMs_ = nowMs + milliseconds * 2.0 / 3.0;
}

double VisibleBell::nextChangeMs(double nowMs) const {
    return lit(nowMs) ? litUntilMs_ : std::numeric_limits<double>::infinity();
}

Rgb flashColour(Rgb border) {
    return Rgb{static_cast<std::uint8_t>(255 - border.r), static_cast<std::uint8_t>(255 - border.g),
               static_cast<std::uint8_t>(255 - border.b)};
}

}  // namespace ds
