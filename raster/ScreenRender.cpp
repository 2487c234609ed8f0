/*
 * Turns the display state into a picture of colour numbers and, on request, into RGB triples. The
 * screen mode picks one of two painters: graphics expands each canvas bit into a byte, text draws
 * the glyphs cell by cell. The RGB form runs that same path first, then looks each number up in
 * the palette.
 */
#include "raster/ScreenRender.h"

#include "text/Glyphs.h"

namespace ds {

const std::array<Rgb, 16> kAdapterPalette{{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

namespace {

void renderGraphics(const DisplayState& d, std::span<std::uint8_t, kScreenPixels> out) {
    // Masked to four bits, so the number stays inside the sixteen-entry palette; unlit pixels are
    // 0.
    const std::uint8_t lit = d.colourSelect & 0x0F;
    for (int y = 0; y < kPageHeight; ++y) {
        const std::uint8_t* row = d.canvas.bytes.data() + Canvas::rowOffset(y);
        std::uint8_t* dst = out.data() + y * kPageWidth;
        for (int bx = 0; bx < kBytesPerRow; ++bx) {
            const std::uint8_t bits = row[bx];
            for (int i = 0; i < 8; ++i) *dst++ = (bits & (0x80u >> i)) ? lit : 0;
        }
    }
}

// One text cell, `scale` pixels wide per glyph pixel (2 on a 40-column screen).
void renderCell(const TextCell& cell, bool blinkVisible, bool underline, int x0, int y0, int scale,
                std::span<std::uint8_t, kScreenPixels> out) {
    const std::uint8_t fg = cell.attr & 0x0F;
    // The background has only three bits because the top attribute bit marks blinking: 0x9E is
    // foreground 14 on background 1, blinking.
    const std::uint8_t bg = (cell.attr >> 4) & 0x07;
    const bool hidden = (cell.attr & 0x80) && !blinkVisible;
    const GlyphBitmap& glyph = glyphBitmap(cell.ch);
    for (int gy = 0; gy < 8; ++gy) {
        std::uint8_t bits = hidden ? 0 : glyph[gy];
        // Applied after the hiding, so the cursor's two bottom lines show even while the character
        // above them is dark.
        if (underline && gy >= 6) bits = 0xFF;
        std::uint8_t* dst = out.data() + (y0 + gy) * kPageWidth + x0;
        for (int gx = 0; gx < 8; ++gx) {
            const std::uint8_t c = (bits & (0x80u >> gx)) ? fg : bg;
            for (int s = 0; s < scale; ++s) *dst++ = c;
        }
    }
}

void renderText(const DisplayState& d, const RenderOptions& o, std::span<std::uint8_t, kScreenPixels> out) {
    // Any width other than 40 is drawn with the full column count at scale 1.
    const int columns = d.textWidth == 40 ? 40 : kTextColumns;
    const int scale = kTextColumns / columns;
    const bool cursorShown = o.textCursor && d.textCursorVisible;
    for (int row = 1; row <= kTextRows; ++row)
        for (int col = 1; col <= columns; ++col) {
            const bool underline = cursorShown && row == d.printRow && col == d.printCol;
            // Rows and columns count from 1; on a 40-column screen, column 3 starts at x = 2 * 8 *
            // 2 = 32.
            renderCell(d.text.at(row, col), o.blinkVisible, underline, (col - 1) * 8 * scale, (row - 1) * 8, scale,
                       out);
        }
}

}  // namespace

int renderScreenIndices(const DisplayState& display, const RenderOptions& options,
                        std::span<std::uint8_t, kScreenPixels> out) {
    if (display.mode == ScreenMode::Graphics) {
        renderGraphics(display, out);
        return 0;
    }
    renderText(display, options, out);
    return display.text.border & 0x0F;
}

Rgb renderScreenRgb(const DisplayState& display, const RenderOptions& options,
                    std::span<std::uint8_t, kScreenPixels * 3> out) {
    // Colour numbers go into the last third of the buffer and are expanded in
    // place from the front, so no second buffer is needed.
    std::span<std::uint8_t, kScreenPixels> indices(out.data() + 2 * kScreenPixels, kScreenPixels);
    const int border = renderScreenIndices(display, options, indices);
    for (int i = 0; i < kScreenPixels; ++i) {
        // The colour is copied before the writes: with N pixels, pixel i reads byte 2N + i and
        // writes up to byte 3i + 2, which stays behind the unread numbers until the last pixel
        // overwrites its own.
        const Rgb c = kAdapterPalette[indices[i]];
        out[3 * i] = c.r;
        out[3 * i + 1] = c.g;
        out[3 * i + 2] = c.b;
    }
    return kAdapterPalette[border];
}

}  // namespace ds
