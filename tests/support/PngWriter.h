#pragma once

// Writes PNGs of any colour type, bit depth and size a row at a time with
// libpng, so that test images of any area cost a row of memory.

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ds::testing {

struct PngToWrite {
    std::uint32_t width = 1, height = 1;
    int colourType = PNG_COLOR_TYPE_GRAY;
    int bitDepth = 8;
    bool interlaced = false;
    std::optional<double> gamma;  // a gAMA chunk
    bool transparency = false;    // a tRNS chunk (its first colour, or the first palette entries)
    int compression = 6;
    // A chunk put in before the image data whose length may lie: it claims
    // `claimed` bytes and holds `data`.
    struct Chunk {
        std::string type;
        std::uint32_t claimed;
        std::string data;
    };
    std::vector<Chunk> chunks;
    // Fills one row as it is stored: packed samples, big-endian 16-bit.
    std::function<void(std::uint32_t y, std::vector<std::uint8_t>& row)> row;
};

inline int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
        default: return 1;
    }
}

inline std::size_t rowBytesOf(const PngToWrite& s) {
    return (std::size_t{s.width} * channelsOf(s.colourType) * s.bitDepth + 7) / 8;
}

// Any samples at all: a hash of the position, so rows and columns differ.
inline void noiseRow(std::uint32_t y, std::vector<std::uint8_t>& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ (y + 1) * 40503u;
        h ^= h >> 13;
        row[i] = static_cast<std::uint8_t>(h * 0x5bd1e995u >> 24);
    }
}

// False if the file could not be written.
[[nodiscard]] inline bool writePng(const std::string& path, const PngToWrite& s) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> row(rowBytesOf(s));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, s.compression);
    png_set_IHDR(png, info, s.width, s.height, s.bitDepth, s.colourType,
                 s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (s.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[256];
        for (int i = 0; i < 256; ++i) palette[i] = png_color{png_byte(i * 7), png_byte(255 - i), png_byte(i * 13 + 40)};
        png_set_PLTE(png, info, palette, 1 << s.bitDepth);
    }
    if (s.transparency) {
        png_byte alphas[4] = {0, 90, 200, 30};
        png_color_16 colour{};
        colour.gray = colour.red = 1;
        colour.green = colour.blue = 3;
        png_set_tRNS(png, info, alphas, s.colourType == PNG_COLOR_TYPE_PALETTE ? 4 : 1, &colour);
    }
    if (s.gamma) png_set_gAMA(png, info, *s.gamma);
    png_write_info(png, info);
    for (const PngToWrite::Chunk& c : s.chunks) {
        png_write_chunk_start(png, reinterpret_cast<png_const_bytep>(c.type.c_str()), c.claimed);
        png_write_chunk_data(png, reinterpret_cast<png_const_bytep>(c.data.data()), c.data.size());
        png_write_chunk_end(png);
    }
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (std::uint32_t y = 0; y < s.height; ++y) {
            (s.row ? s.row : noiseRow)(y, row);
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

}  // namespace ds::testing
