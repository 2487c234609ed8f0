#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/Canvas.h"

namespace ds {

// Pixels that are lit or not, row by row.
struct OneBitImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> lit;  // 0 or 1 per pixel

    OneBitImage() = default;
    OneBitImage(int w, int h) : width(w), height(h), lit(static_cast<std::size_t>(w) * h, 0) {}
    bool at(int x, int y) const { return lit[index(x, y)] != 0; }
    void set(int x, int y, bool on) { lit[index(x, y)] = on ? 1 : 0; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// Brightness per pixel, 0 black to 255 white, row by row.
struct GreyImage {
    int width = 0, height = 0;
    std::vector<float> value;

    GreyImage() = default;
    GreyImage(int w, int h) : width(w), height(h), value(static_cast<std::size_t>(w) * h, 0.0f) {}
    float at(int x, int y) const { return value[static_cast<std::size_t>(y) * width + x]; }
    float& at(int x, int y) { return value[static_cast<std::size_t>(y) * width + x]; }
};

// The shape of one pixel of a PNG read: how wide it is against how high.
// The page's own pixels are kPagePixelShape.
struct PixelShape {
    double width = 1, height = 1;
};

}  // namespace ds
