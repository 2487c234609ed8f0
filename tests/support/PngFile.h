/*
 * Loads the whole file into memory and lets libpng pull its bytes from there through readPngBytes,
 * whose errors jump back into readPngFile. What libpng decoded is copied into a PngFile before
 * libpng's own storage is freed, so the result stands alone. A caller must look at ok first: it
 * becomes true only after everything has been copied.
 */
#pragma once

// Reads a PNG file back for tests: its header, pHYs, text chunks and
// pixels as RGB.

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace ds::testing {

struct PngFile {
    bool ok = false;
    png_uint_32 width = 0, height = 0, physX = 0, physY = 0;
    int colourType = -1, bitDepth = -1, physUnit = -1;
    std::map<std::string, std::string> texts;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row

    // Packs the pixel as 0xRRGGBB; x and y must lie inside the picture.
    std::uint32_t pixel(int x, int y) const {
        const std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
        return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
};

struct PngBytes {
    std::vector<std::uint8_t> bytes;
    std::size_t at = 0;
};

inline void readPngBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngBytes*>(png_get_io_ptr(png));
    // Comparing with what is left, instead of adding to `at`, cannot overflow. png_error does not
    // return; it jumps to the setjmp in readPngFile.
    if (length > source->bytes.size() - source->at) png_error(png, "cut short");
    std::copy_n(source->bytes.data() + source->at, length, out);
    source->at += length;
}

inline PngFile readPngFile(const std::string& path) {
    PngFile result;
    PngBytes source;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    source.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        // A fresh PngFile, so that nothing half read gets out and ok is false.
        return PngFile{};
    }
    png_set_read_fn(png, &source, readPngBytes);
    // The identity transform leaves samples packed as in the file, which is why palette indices
    // are unpacked by hand below.
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    result.width = png_get_image_width(png, info);
    result.height = png_get_image_height(png, info);
    result.colourType = png_get_color_type(png, info);
    result.bitDepth = png_get_bit_depth(png, info);
    // Without a pHYs chunk the three fields keep their defaults.
    png_get_pHYs(png, info, &result.physX, &result.physY, &result.physUnit);
    png_textp text = nullptr;
    int count = 0;
    png_get_text(png, info, &text, &count);
    for (int i = 0; i < count; ++i) result.texts[text[i].key] = text[i].text;
    png_colorp palette = nullptr;
    int colours = 0;
    png_get_PLTE(png, info, &palette, &colours);
    png_bytepp rows = png_get_rows(png, info);
    result.rgb.reserve(static_cast<std::size_t>(result.width) * result.height * 3);
    for (png_uint_32 y = 0; y < result.height; ++y)
        for (png_uint_32 x = 0; x < result.width; ++x) {
            if (result.colourType == PNG_COLOR_TYPE_RGB && result.bitDepth == 8) {
                for (int c = 0; c < 3; ++c) result.rgb.push_back(rows[y][x * 3 + c]);
            } else if (result.colourType == PNG_COLOR_TYPE_PALETTE) {
                const int depth = result.bitDepth;
                const int bit = static_cast<int>(x) * depth;
                // Pixels are packed from the high bit down: at depth 4, x = 3 starts at bit 12, so
                // byte 1 is shifted by 8 - 4 - 4 = 0 and masked with 15.
                const int index = (rows[y][bit / 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1);
                const png_color c = index < colours ? palette[index] : png_color{0, 0, 0};
                result.rgb.insert(result.rgb.end(), {c.red, c.green, c.blue});
            } else {
                // Other formats are not decoded; black keeps three bytes a pixel, so that pixel()
                // still finds its place.
                result.rgb.insert(result.rgb.end(), {0, 0, 0});
            }
        }
    result.ok = true;
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

}  // namespace ds::testing
