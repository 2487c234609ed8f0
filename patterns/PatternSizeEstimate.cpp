#include "patterns/PatternSizeEstimate.h"

#include <cmath>
#include <cstdlib>

namespace ds {

int patternSizeEstimate(Point anchor, Point second) {
    const int dx = std::abs(second.x - anchor.x);
    const int dy = std::abs(second.y - anchor.y);
    // Single precision, as the test was always made; exact over the page.
    const float bytesPerRow = std::floor(static_cast<float>(dx + 7) * 0.125f);
    return static_cast<int>(bytesPerRow * static_cast<float>(dy) + 4.0f);
}

}  // namespace ds
