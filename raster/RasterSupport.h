#pragma once

#include <algorithm>
#include <optional>

#include "base/ProgramError.h"
#include "raster/DisplayState.h"

// Helpers shared by the raster primitives; not for use outside raster/.
namespace ds::raster {

inline void requireGraphics(const DisplayState& d) {
    if (d.mode != ScreenMode::Graphics) throw ProgramError(kIllegalFunctionCall);
}

// The default of a colour not given differs per primitive.
inline bool litColour(std::optional<int> colour, bool whenNotGiven) { return colour ? *colour != 0 : whenNotGiven; }

// Nearest integer, halves away from zero, for |v| < 2^31: v less its whole
// part is exact in single precision, so the test of the rest is too.
inline int roundHalfAway(float v) {
    const int whole = static_cast<int>(v);
    const float rest = v - static_cast<float>(whole);
    return whole + (rest >= 0.5f) - (rest <= -0.5f);
}

inline int clampX(int x) { return std::clamp(x, 0, kPageWidth - 1); }
inline int clampY(int y) { return std::clamp(y, 0, kPageHeight - 1); }

// Line stepping between two on-page points; leaves LastPoint alone.
void plotLine(Canvas& c, int x1, int y1, int x2, int y2, bool lit);

}  // namespace ds::raster
