#pragma once

#include <cstdint>
#include <span>

#include "convert/Images.h"

namespace ds {

struct DecodedPng {
    GreyImage grey;     // brightness; transparent parts count as black
    PixelShape shape;   // from the pHYs chunk, square without one
};

// Images with more pixels than this are refused rather than decoded.
inline constexpr std::uint64_t kMaxPngPixels = std::uint64_t{1} << 25;

// Decodes a PNG of any size, colour type and bit depth. Throws ConvertError
// for data that is not a PNG, is damaged or cut short, or is too large.
DecodedPng decodePng(std::span<const std::uint8_t> bytes);

}  // namespace ds
