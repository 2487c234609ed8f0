#include "host/PointerMapping.h"

#include <algorithm>
#include <cmath>

#include "raster/Canvas.h"

namespace ds {

namespace {

// Pixel of `count` along one axis at position `at` of a span starting at
// `start`, `length` long; -1 before it, `count` after it.
int pixelAlong(double at, int start, int length, int count) {
    const double cell = std::floor((at - start) * count / length);
    if (!(cell >= 0)) return -1;  // NaN too
    return cell >= count ? count : static_cast<int>(cell);
}

}  // namespace

PagePointer pagePixelAt(ScreenRect shown, double x, double y) {
    if (shown.w <= 0 || shown.h <= 0) return {};
    const int px = pixelAlong(x, shown.x, shown.w, kPageWidth);
    const int py = pixelAlong(y, shown.y, shown.h, kPageHeight);
    PagePointer p;
    p.onScreen = px >= 0 && px < kPageWidth && py >= 0 && py < kPageHeight;
    p.pixel = Point{std::clamp(px, 0, kPageWidth - 1), std::clamp(py, 0, kPageHeight - 1)};
    return p;
}

}  // namespace ds
