#pragma once

#include <set>
#include <utility>

#include "raster/Canvas.h"

namespace ds::testing {

// Pixels as (x, y) pairs, for comparing a page with the figure it should hold.
using PixelSet = std::set<std::pair<int, int>>;

// Every lit pixel of the whole page, the StatusRow's rows included.
inline PixelSet litPixels(const Canvas& c) {
    PixelSet s;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (c.pixel(x, y)) s.insert({x, y});
    return s;
}

// The pixels of rows 0-191, where the tools draw; the StatusRow's rows go.
inline PixelSet inDrawingArea(PixelSet s) {
    std::erase_if(s, [](const auto& p) { return p.second >= 192; });
    return s;
}

// Every pixel of the rectangle (x0, y0) .. (x1, y1).
inline PixelSet rectangle(int x0, int y0, int x1, int y1) {
    PixelSet p;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) p.insert({x, y});
    return p;
}

// The edge of that rectangle.
inline PixelSet outlineOf(int x0, int y0, int x1, int y1) {
    PixelSet p;
    for (int x = x0; x <= x1; ++x) p.insert({x, y0}), p.insert({x, y1});
    for (int y = y0; y <= y1; ++y) p.insert({x0, y}), p.insert({x1, y});
    return p;
}

inline PixelSet wholeDrawingArea() { return rectangle(0, 0, kPageWidth - 1, 191); }

inline PixelSet operator|(PixelSet a, const PixelSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

}  // namespace ds::testing
