#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "codecs/png/PngEncoder.h"

namespace ds {

// The PNG of a picture without libpng: the chunks libpng writes for it
// (IHDR, PLTE, pHYs, tEXt, IDAT, IEND), the same pixels; only the image data
// differs, one IDAT of every row unfiltered and deflated by zlibCompress
// where libpng may filter and split it. Nullopt when the picture is not
// encodable or memory runs out.
std::optional<std::vector<std::uint8_t>> encodePlainPng(const PngPicture& picture);

}  // namespace ds
