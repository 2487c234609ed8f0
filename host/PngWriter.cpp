/*
 * Turns pixel rows into a PNG file through libpng. The screen function renders the display into an
 * RGB buffer and passes it to the general writer, which checks the size, opens the file and hands
 * it to the encoder. libpng reports errors by a jump back into the encoder, which then returns
 * false, and the writer deletes what was written so far.
 */
#include "host/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "raster/ScreenRender.h"

namespace ds {

namespace {

// Pixels per unit; only the ratio matters (unit "unknown"): a pixel is
// 5 units wide and 12 high, so 12 fit across where 5 fit down.
constexpr png_uint_32 kPixelsPerUnitX = 12;
constexpr png_uint_32 kPixelsPerUnitY = 5;

bool encode(std::FILE* file, std::span<const std::uint8_t> rgb, int width, int height,
            const std::string& comment) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Made before setjmp, so that the vector is still alive when an error jumps back and is freed
    // by the ordinary return.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, kPixelsPerUnitX, kPixelsPerUnitY, PNG_RESOLUTION_UNKNOWN);
    png_text text{};
    std::string key = "Border";
    if (!comment.empty()) {
        text.compression = PNG_TEXT_COMPRESSION_NONE;
        text.key = key.data();
        text.text = const_cast<char*>(comment.c_str());
        png_set_text(png, info, &text, 1);
    }
    // The rows point into the caller's pixels, nothing is copied: at width 640, row 2 starts at
    // byte 3840.
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgb.data() + static_cast<std::size_t>(y) * width * 3);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeRgbPng(const std::string& path, std::span<const std::uint8_t> rgb, int width,
                 int height, const std::string& comment) {
    if (width <= 0 || height <= 0 ||
        rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool encoded = encode(file, rgb, width, height, comment);
    // Closed whatever the encoder said; buffered bytes may reach the disk only here, so a failed
    // close counts as a failed write.
    const bool closed = std::fclose(file) == 0;
    if (encoded && closed) return true;
    std::remove(path.c_str());
    return false;
}

bool writeScreenPng(const std::string& path, const DisplayState& display) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kScreenPixels) * 3);
    RenderOptions options;
    options.textCursor = true;
    renderScreenRgb(display, options, std::span<std::uint8_t, kScreenPixels * 3>(rgb));
    // The low four bits are the colour, so 0x1E gives 14; modes other than text note 0.
    const int border = display.mode == ScreenMode::Text ? (display.text.border & 0x0F) : 0;
    return writeRgbPng(path, rgb, kPageWidth, kPageHeight, std::to_string(border));
}

}  // namespace ds
