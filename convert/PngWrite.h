#pragma once

#include <cstdint>
#include <vector>

#include "convert/Images.h"
#include "raster/Canvas.h"
#include "raster/ScreenRender.h"

namespace ds {

// A 1-bit PNG of the image: unlit pixels black, lit ones in `colour`, with a
// pHYs chunk recording the pixel shape.
std::vector<std::uint8_t> encodeOneBitPng(const OneBitImage& image, Rgb colour, PixelAspect shape);

}  // namespace ds
