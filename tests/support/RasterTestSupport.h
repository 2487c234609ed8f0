#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "base/BasicError.h"
#include "raster/DisplayState.h"

namespace ds::testing {

using PixelSet = std::set<std::pair<int, int>>;

inline DisplayState graphicsPage() {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    return d;
}

inline PixelSet litPixels(const Canvas& c) {
    PixelSet s;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (c.pixel(x, y)) s.insert({x, y});
    return s;
}

// A deterministic scramble of every byte, hidden ones included.
inline void scramble(Canvas& c, std::uint32_t seed = 12345) {
    for (auto& b : c.bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
}

inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const BasicError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace ds::testing
