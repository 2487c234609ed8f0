/*
 * Packs a one-bit image into a two-colour palette PNG, throwing ConvertError when the image is
 * empty or encoding fails.
 */
#include "convert/PngWrite.h"

#include "codecs/png/PngEncoder.h"
#include "convert/ConvertError.h"

namespace ds {

std::vector<std::uint8_t> encodeOneBitPng(const OneBitImage& image, Rgb colour, PixelAspect shape) {
    if (image.width <= 0 || image.height <= 0) throw ConvertError("nothing to write: the image is empty");
    PngPicture p;
    p.width = image.width;
    p.height = image.height;
    p.pixels = PngPixels::Palette;
    p.bitDepth = 1;
    // Unlit is index 0 and lit index 1, so the packed bits are the palette indices themselves.
    p.palette = {Rgb{0, 0, 0}, colour};
    p.pixelShape = shape;
    const std::size_t rowBytes = p.rowBytes();
    // Starts all black; the loop only sets bits, leftmost pixel highest: x = 10 sets 0x20 in byte
    // 1.
    p.rows.assign(rowBytes * static_cast<std::size_t>(image.height), 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y)) p.rows[y * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    auto bytes = encodePng(p);
    if (!bytes) throw ConvertError("the PNG could not be encoded");
    return std::move(*bytes);
}

}  // namespace ds
