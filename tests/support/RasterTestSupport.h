#pragma once

#include <cstdint>
#include <optional>

#include "raster/DisplayState.h"
#include "raster/Raster.h"
#include "support/PixelSet.h"

namespace ds::testing {

inline DisplayState graphicsPage() {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    return d;
}

// A blank graphics page with the pen (the last point) at `pen`.
inline DisplayState graphicsPage(Point pen) {
    DisplayState d = graphicsPage();
    d.lastPoint = pen;
    return d;
}

// What the circle primitive lights on a blank page with these arguments.
inline PixelSet circlePixels(int cx, int cy, int r, std::optional<double> start = {}, std::optional<double> stop = {},
                             std::optional<double> aspect = {}) {
    DisplayState d = graphicsPage();
    drawCircle(d, cx, cy, r, 1, start, stop, aspect);
    return litPixels(d.canvas);
}

// A deterministic scramble of every byte, hidden ones included.
inline void scramble(Canvas& c, std::uint32_t seed = 12345) {
    for (auto& b : c.bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
}

}  // namespace ds::testing
