#pragma once

#include <cstdint>
#include <span>

#include "convert/Images.h"

namespace ds {

// What the converter takes from a PNG besides its decoded pixels, apart from
// the PNG library, so that a host without it (the web page, where the
// browser decodes) reads PNGs by the same rules.

// The pixel shape recorded in a PNG's pHYs chunk; square without one. Only
// chunks before the image data count.
PixelShape pngPixelShape(std::span<const std::uint8_t> bytes);

// Brightness of as many 8-bit RGBA pixels as `grey` has room for;
// transparent parts count as black.
void brightnessOfRgba(std::span<const std::uint8_t> rgba, std::span<float> grey);

// Brightness of 8-bit RGBA pixels (row by row, width x height); transparent
// parts count as black.
GreyImage greyOfRgba(std::span<const std::uint8_t> rgba, int width, int height);

}  // namespace ds
