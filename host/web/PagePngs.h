#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "convert/OneBit.h"
#include "raster/DisplayState.h"
#include "raster/ScreenRender.h"

namespace ds {

// The PNGs the web page hands out and takes in, by the same rules as the
// replay's screen dump and the converter.

// What the display shows, as dotsmith-replay --screen draws it: 640 x 200
// RGB, the 5:12 pixel shape in pHYs, the border colour in the text "Border".
std::vector<std::uint8_t> screenPng(const DisplayState& display);

// A picture file as the converter writes it: the page as a 1-bit PNG, lit
// pixels in `colour`. ConvertError for a file that is not a picture.
std::vector<std::uint8_t> picturePng(std::span<const std::uint8_t> pictureFile, Rgb colour);

// A PNG the browser has decoded (8-bit RGBA rows; `png` the file itself, for
// its pixel shape) as the picture file the converter makes of it.
std::vector<std::uint8_t> pictureOfRgba(std::span<const std::uint8_t> rgba, int width, int height,
                                        std::span<const std::uint8_t> png, const OneBitOptions& oneBit);

}  // namespace ds
