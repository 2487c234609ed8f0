#include "convert/PngWrite.h"

#include <png.h>

#include <cmath>

#include "convert/ConvertError.h"

namespace ds {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// pHYs holds whole pixels per unit; a pixel w wide and h high fits h across
// where w fit down. Shapes with fractions are scaled to whole numbers.
void pixelsPerUnit(PixelShape shape, png_uint_32& across, png_uint_32& down) {
    double a = shape.height, d = shape.width;
    while ((a != std::floor(a) || d != std::floor(d)) && a < 1e6 && d < 1e6) {
        a *= 10;
        d *= 10;
    }
    across = static_cast<png_uint_32>(std::lround(a));
    down = static_cast<png_uint_32>(std::lround(d));
}

std::vector<std::uint8_t> packedRows(const OneBitImage& image) {
    const std::size_t rowBytes = (static_cast<std::size_t>(image.width) + 7) / 8;
    std::vector<std::uint8_t> rows(rowBytes * image.height, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y)) rows[y * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    return rows;
}

}  // namespace

std::vector<std::uint8_t> encodeOneBitPng(const OneBitImage& image, Rgb colour, PixelShape shape) {
    if (image.width <= 0 || image.height <= 0) throw ConvertError("nothing to write: the image is empty");
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> rows = packedRows(image);
    const std::size_t rowBytes = (static_cast<std::size_t>(image.width) + 7) / 8;
    std::vector<png_bytep> rowPointers(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) rowPointers[y] = rows.data() + y * rowBytes;
    png_color palette[2] = {{0, 0, 0}, {colour.r, colour.g, colour.b}};
    png_uint_32 across = 1, down = 1;
    pixelsPerUnit(shape, across, down);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) throw ConvertError("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        throw ConvertError("the PNG could not be encoded");
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 2);
    png_set_pHYs(png, info, across, down, PNG_RESOLUTION_UNKNOWN);
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace ds
