#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "convert/Images.h"
#include "convert/PngByteSource.h"
#include "convert/PngRowReader.h"

namespace ds {

struct DecodedPng {
    GreyImage grey;    // brightness; transparent parts count as black
    PixelShape shape;  // from the pHYs chunk, square without one
};

// Images with more pixels than this are refused rather than decoded whole,
// and so are interlaced ones, which cannot be read a row at a time.
inline constexpr std::uint64_t kMaxPngPixels = std::uint64_t{1} << 25;

// Decodes a whole PNG of any colour type and bit depth. Throws ConvertError
// for data that is not a PNG, is damaged or cut short, or is too large.
DecodedPng decodePng(std::span<const std::uint8_t> bytes);
DecodedPng decodePng(PngRowReader& reader);

// The brightness of each row of an image read, top to bottom, a row in
// memory at a time (the whole image for an interlaced one, if it is not too
// large). `each` takes width values.
void forEachGreyRow(PngRowReader& reader, const std::function<void(std::span<const float>)>& each);

}  // namespace ds
