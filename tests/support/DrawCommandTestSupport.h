#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "raster/DisplayState.h"
#include "raster/Raster.h"
#include "support/RasterTestSupport.h"

namespace ds::testing {

// A line as the interpreter should have drawn it, in DrawLine's own stepping.
struct Segment {
    int x1, y1, x2, y2;
    int colour = 1;
};

// The page that drawing exactly these segments, in order, onto `base` gives.
inline Canvas expectedCanvas(const std::vector<Segment>& segments, const Canvas& base = {}) {
    DisplayState d = graphicsPage();
    d.canvas = base;
    for (const Segment& s : segments) drawLine(d, s.x1, s.y1, s.x2, s.y2, s.colour);
    return d.canvas;
}

// Lists the first few differing pixels, for a readable failure.
inline std::string canvasDifference(const Canvas& actual, const Canvas& expected) {
    std::string out;
    int shown = 0;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && shown++ < 8)
                out += " (" + std::to_string(x) + "," + std::to_string(y) + ")" + (actual.pixel(x, y) ? "+" : "-");
    return out.empty() ? "same" : out;
}

}  // namespace ds::testing
