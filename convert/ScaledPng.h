#pragma once

#include <cstdint>
#include <vector>

#include "convert/Images.h"
#include "raster/ScreenRender.h"

namespace ds {

// The size a one-bit image of page pixels (5 wide, 12 high) takes in square
// pixels at most `maxWidth` across: its own shape kept, never larger than
// each pixel as a 5 x 12 block. A page at 128 is 128 x 96.
struct ScaledSize {
    int width = 0, height = 0;
};
ScaledSize scaledSize(int width, int height, int maxWidth);

// The image at that size as an 8-bit PNG of square pixels: each pixel the
// share of lit page pixels it covers, from black to `colour`. For previews
// of a picture, as file managers show them.
std::vector<std::uint8_t> encodeScaledPng(const OneBitImage& image, Rgb colour, int maxWidth);

}  // namespace ds
