/*
 * Places the 640 x 200 screen in the middle of an output, by whole-number scaling if that is asked
 * for and fits, else by free fitting inside a border.
 */
#include "host/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "raster/Canvas.h"

namespace ds {

namespace {

// The part of each side kept for the border when the screen is fitted freely.
constexpr double kBorderShare = 0.04;

ScreenRect centred(int outW, int outH, int w, int h) { return ScreenRect{(outW - w) / 2, (outH - h) / 2, w, h}; }

// For 1920 x 1080 the height is the limit: 993.6 rows are available, so w is 1324 and h 993.
ScreenRect fitted(int outW, int outH) {
    const double availW = outW * (1 - 2 * kBorderShare);
    const double availH = outH * (1 - 2 * kBorderShare);
    int w = static_cast<int>(std::min(availW, availH * 4.0 / 3.0));
    int h = static_cast<int>(std::lround(w * 3.0 / 4.0));
    w = std::max(w, 1);
    h = std::max(h, 1);
    return centred(outW, outH, w, h);
}

}  // namespace

ScreenRect layoutScreen(int outW, int outH, bool integerScaling) {
    if (outW <= 0 || outH <= 0) return {};
    if (integerScaling) {
        // Widest first: for 1920 x 1080, sx 3 gives sy 7 and 1400 rows, too tall; sx 2 gives sy 5,
        // so 1280 x 1000 at (320, 40).
        for (int sx = outW / kPageWidth; sx >= 1; --sx) {
            const int sy = static_cast<int>(std::lround(sx * double(kPagePixelShape.height) / kPagePixelShape.width));
            if (kPageHeight * sy <= outH) return centred(outW, outH, kPageWidth * sx, kPageHeight * sy);
        }
    }
    return fitted(outW, outH);
}

}  // namespace ds
