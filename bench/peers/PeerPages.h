// The pages the peer benchmarks draw and fill on.
#pragma once

#include "raster/Raster.h"

namespace ds::bench {

inline constexpr int kLineCount = 10000;

inline DisplayState graphicsPage() {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    return d;
}

struct FillPage {
    DisplayState display;
    Point seed;
};

inline const FillPage& blankPage() {
    static const FillPage p{graphicsPage(), {320, 100}};
    return p;
}

// One-pixel channels open alternately at the top and the bottom: the fill
// snakes through every column, one run per pixel.
inline const FillPage& combPage() {
    static const FillPage p = [] {
        FillPage f{graphicsPage(), {0, 199}};
        for (int x = 1; x < kPageWidth; x += 2) {
            const bool openAtTop = (x / 2) % 2 == 0;
            drawLine(f.display, x, openAtTop ? 1 : 0, x, openAtTop ? 199 : 198);
        }
        return f;
    }();
    return p;
}

inline const FillPage& boxPage() {
    static const FillPage p = [] {
        FillPage f{graphicsPage(), {320, 100}};
        drawBox(f.display, 20, 10, 619, 189);  // 600 x 180
        return f;
    }();
    return p;
}

}  // namespace ds::bench
