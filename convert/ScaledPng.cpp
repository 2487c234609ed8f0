/*
 * Shrinks a one-bit image into a shaded preview with square pixels. scaledSize() picks the size,
 * RowResampler averages the rows into the share of lit area, and that share becomes an index into
 * a 256-step palette from black to the colour.
 */
#include "convert/ScaledPng.h"

#include <algorithm>
#include <cmath>

#include "codecs/png/PngEncoder.h"
#include "convert/ConvertError.h"
#include "convert/Resample.h"

namespace ds {
namespace {

constexpr int kShades = 256;

std::uint8_t shade(std::uint8_t full, int level) {
    // Adding 127 before dividing by 255 rounds to the nearest; level 255 gives back `full`
    // exactly.
    return static_cast<std::uint8_t>((full * level + (kShades - 1) / 2) / (kShades - 1));
}

}  // namespace

ScaledSize scaledSize(int width, int height, int maxWidth) {
    const long long shownWidth = static_cast<long long>(width) * kPagePixelShape.width;
    const long long shownHeight = static_cast<long long>(height) * kPagePixelShape.height;
    ScaledSize size;
    size.width = static_cast<int>(std::min<long long>(maxWidth, shownWidth));
    // For 640 x 192 at 128 the shown size is 3200 x 2304, so the height is 92.16, rounded to 92. A
    // very flat image would round to 0 and is held at one row.
    size.height = std::max(1, static_cast<int>(std::lround(double(size.width) * static_cast<double>(shownHeight) /
                                                           static_cast<double>(shownWidth))));
    return size;
}

std::vector<std::uint8_t> encodeScaledPng(const OneBitImage& image, Rgb colour, int maxWidth) {
    // Must come before scaledSize(), which divides by the width.
    if (image.width <= 0 || image.height <= 0) throw ConvertError("nothing to write: the image is empty");
    const ScaledSize size = scaledSize(image.width, image.height, maxWidth);
    RowResampler resampler(image.width, image.height, size.width, size.height);
    std::vector<float> row(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) row[static_cast<std::size_t>(x)] = image.at(x, y) ? 1.0f : 0.0f;
        resampler.add(row);
    }
    PngPicture p;
    p.width = size.width;
    p.height = size.height;
    p.pixels = PngPixels::Palette;
    p.bitDepth = 8;
    for (int level = 0; level < kShades; ++level)
        p.palette.push_back(Rgb{shade(colour.r, level), shade(colour.g, level), shade(colour.b, level)});
    p.rows.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    // Summed float weights can stray just past 1, so the share is clamped to keep the index within
    // the palette; 0.5 becomes 128.
    for (float lit : resampler.result().value)
        p.rows.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(lit, 0.0f, 1.0f) * (kShades - 1))));
    auto bytes = encodePng(p);
    if (!bytes) throw ConvertError("the PNG could not be encoded");
    return std::move(*bytes);
}

}  // namespace ds
