/*
 * Turns a display state into a PNG picture in one of two shapes and, if asked, writes it to a
 * file. screenPicture() picks the shape, asks for the text cursor to be drawn and adds the border
 * colour as text. The stored shape takes RGB pixels straight from the renderer, while the shown
 * one enlarges colour numbers itself.
 */
#include "host/ScreenPng.h"

#include <algorithm>
#include <vector>

#include "host/FileOutput.h"
#include "raster/ScreenRender.h"

namespace ds {

namespace {

PngPicture storedPicture(const DisplayState& display, const RenderOptions& options) {
    PngPicture p;
    p.width = kPageWidth;
    p.height = kPageHeight;
    p.pixels = PngPixels::Rgb;
    p.rows.resize(static_cast<std::size_t>(kScreenPixels) * 3);
    renderScreenRgb(display, options, std::span<std::uint8_t, kScreenPixels * 3>(p.rows));
    p.pixelShape = kPagePixelShape;
    return p;
}

// Colour numbers, two to a byte, each pixel repeated into a block.
PngPicture shownPicture(const DisplayState& display, const RenderOptions& options) {
    std::vector<std::uint8_t> indices(kScreenPixels);
    renderScreenIndices(display, options, std::span<std::uint8_t, kScreenPixels>(indices));
    const int across = kPagePixelShape.width, down = kPagePixelShape.height;
    PngPicture p;
    p.width = kPageWidth * across;
    p.height = kPageHeight * down;
    p.pixels = PngPixels::Palette;
    p.bitDepth = 4;
    p.palette.assign(kAdapterPalette.begin(), kAdapterPalette.end());
    const std::size_t rowBytes = p.rowBytes();
    // Zeroed because the loop below ORs each half byte into place.
    p.rows.assign(rowBytes * static_cast<std::size_t>(p.height), 0);
    for (int y = 0; y < kPageHeight; ++y) {
        std::uint8_t* first = p.rows.data() + static_cast<std::size_t>(y) * down * rowBytes;
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t c = indices[static_cast<std::size_t>(y) * kPageWidth + x / across];
            // The left pixel of a pair goes in the high half. With blocks 5 wide, x = 7 shows
            // screen column 1 and fills the low half of byte 3.
            first[x / 2] |= static_cast<std::uint8_t>(x % 2 ? c : c << 4);
        }
        // Only the first PNG row of each block is packed pixel by pixel; the rows under it are
        // copies.
        for (int copy = 1; copy < down; ++copy) std::copy(first, first + rowBytes, first + copy * rowBytes);
    }
    return p;
}

}  // namespace

PngPicture screenPicture(const DisplayState& display, ScreenShape shape) {
    RenderOptions options;
    options.textCursor = true;
    PngPicture p = shape == ScreenShape::Stored ? storedPicture(display, options) : shownPicture(display, options);
    // Outside text mode the border is noted as 0.
    const int border = display.mode == ScreenMode::Text ? (display.text.border & 0x0F) : 0;
    p.texts.emplace_back("Border", std::to_string(border));
    return p;
}

bool writeScreenPng(const std::string& path, const DisplayState& display, ScreenShape shape) {
    const auto bytes = encodePng(screenPicture(display, shape));
    return bytes && writeWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace ds
