#pragma once

#include "base/Point.h"

namespace ds {

// Captures whose estimate is above this are refused.
inline constexpr int kPatternSizeLimit = 4000;

// The test value of a capture between two corners: INT((dx + 7) * 0.125) * dy
// + 4 with dx, dy the coordinate differences. It is not the bytes the capture
// needs (it counts one row and one column short), but it is what decides.
int patternSizeEstimate(Point anchor, Point second);

}  // namespace ds
