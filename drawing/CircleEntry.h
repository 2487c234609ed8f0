#pragma once

#include <optional>
#include <string>

#include "base/Point.h"

namespace ds {

// Single-precision bounds and defaults of the circle questions. The bounds
// are compared with the typed value in double precision, so 6.281 itself
// passes and 181.0001 does not.
inline constexpr float kAngleLowerBound = -6.281f;
inline constexpr float kAngleUpperBound = 6.281f;
inline constexpr float kStopDefault = 6.28f;
inline constexpr float kAspectLowerBound = -0.0011f;
inline constexpr float kAspectUpperBound = 181.0f;
inline constexpr float kAspectDefault = 5.0f / 12.0f;

// A blind entry longer than this keeps its first characters only.
inline constexpr std::size_t kMaxTypedLength = 255;

// The horizontal distance, or the vertical one when both share a column.
int circleRadius(Point anchor, Point second);

bool angleAccepted(double value);
bool aspectAccepted(double value);

// The value of a typed text; nothing when it is too large to convert.
std::optional<double> typedValue(const std::string& text);

// The value as the circle primitive receives it: rounded to single precision.
double toSingle(double value);

}  // namespace ds
