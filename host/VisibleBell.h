#pragma once

#include <optional>
#include <string_view>

#include "raster/ScreenRender.h"

namespace ds {

// When a tone shows as a flash of the border around the page:
// Auto when it is not heard (sound off, or no sound device), Both always,
// None never (and the sound starts off).
enum class BellMode { Auto, Both, None };

std::optional<BellMode> bellModeNamed(std::string_view name);

// The flashes of the border, on the clock of the host. A flash lasts the
// first two thirds of its tone, so that tones one after the other show as
// flashes one after the other.
class VisibleBell {
public:
    explicit VisibleBell(BellMode mode) : mode_(mode) {}

    // A tone of `milliseconds` starts; `heard` tells whether it sounds.
    void ring(double nowMs, int milliseconds, bool heard);
    bool lit(double nowMs) const { return nowMs < litUntilMs_; }
    // When lit() turns false again; infinity when it is not lit.
    double nextChangeMs(double nowMs) const;

private:
    BellMode mode_;
    double litUntilMs_ = -1;
};

// The colour the border flashes in instead of its own: far from it for
// every colour of the adapter.
Rgb flashColour(Rgb border);

}  // namespace ds
