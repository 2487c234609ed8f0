/*
 * Turns the circle tool's inputs into usable values: a radius from two points, a number from typed
 * text, range checks and single-precision rounding.
 */
#include "drawing/CircleEntry.h"

#include <cstdlib>

#include "base/ProgramError.h"
#include "text/NumberText.h"

namespace ds {

// The other axis is ignored: from (100,50), a second point (130,90) gives 30, while (100,90) gives
// 40.
int circleRadius(Point anchor, Point second) {
    if (second.x == anchor.x) return std::abs(second.y - anchor.y);
    return std::abs(second.x - anchor.x);
}

bool angleAccepted(double value) {
    return value >= static_cast<double>(kAngleLowerBound) && value <= static_cast<double>(kAngleUpperBound);
}

bool aspectAccepted(double value) {
    return value >= static_cast<double>(kAspectLowerBound) && value <= static_cast<double>(kAspectUpperBound);
}

std::optional<double> typedValue(const std::string& text) {
    try {
        return textToNumber(text);
    } catch (const ProgramError&) {
        return std::nullopt;
    }
}

double toSingle(double value) { return static_cast<double>(static_cast<float>(value)); }

}  // namespace ds
