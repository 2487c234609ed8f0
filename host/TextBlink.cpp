/*
 * Derives the blink phase from the given time alone, with no state kept between calls.
 */
#include "host/TextBlink.h"

#include <cmath>
#include <limits>

namespace ds {

namespace {

constexpr double kBlinkHalfPeriodMs = 267.0;
constexpr std::uint8_t kBlinkAttribute = 0x80;

bool anythingBlinks(const DisplayState& display) {
    if (display.mode != ScreenMode::Text) return false;
    for (const TextCell& c : display.text.cells)
        if (c.attr & kBlinkAttribute) return true;
    return false;
}

}  // namespace

// Even half periods show the text: 300 ms lies in half period 1, so the text is dark, and
// nextBlinkMs() gives 534 ms.
bool blinkingTextShown(const DisplayState& display, double nowMs) {
    return !anythingBlinks(display) || static_cast<long>(nowMs / kBlinkHalfPeriodMs) % 2 == 0;
}

double nextBlinkMs(const DisplayState& display, double nowMs) {
    if (!anythingBlinks(display)) return std::numeric_limits<double>::infinity();
    return (std::floor(nowMs / kBlinkHalfPeriodMs) + 1) * kBlinkHalfPeriodMs;
}

}  // namespace ds
