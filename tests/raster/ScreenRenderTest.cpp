/*
 * Checks how a display state becomes a screen of colour indices, and then of RGB bytes. The tests
 * set up a graphics page or text cells, render the whole screen through one helper and look up
 * single pixels by position. The RGB test takes the index rendering as its reference, so it relies
 * on the others for the right indices.
 */
#include "raster/ScreenRender.h"

#include <gtest/gtest.h>

#include <vector>

#include "text/Glyphs.h"

namespace ds {
namespace {

std::vector<std::uint8_t> render(const DisplayState& d, RenderOptions o = {}, int* border = nullptr) {
    // Filled with 0xEE, which is no index of the 16 colours, so a pixel the renderer leaves
    // unwritten shows up.
    std::vector<std::uint8_t> px(kScreenPixels, 0xEE);
    const int b = renderScreenIndices(d, o, std::span<std::uint8_t, kScreenPixels>(px));
    if (border) *border = b;
    return px;
}

std::uint8_t at(const std::vector<std::uint8_t>& px, int x, int y) { return px[y * kPageWidth + x]; }

TEST(ScreenRender, GraphicsPageUsesLowBitsOfColourSelectOnBlack) {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    // The low four bits of 0x3C are 0xC, hence 12 for lit pixels; the border stays 0.
    d.colourSelect = 0x3C;  // colour 12; the high bits pick nothing on this page
    const std::pair<int, int> lit[] = {{0, 0}, {639, 0}, {0, 1}, {639, 199}, {17, 100}};
    for (auto [x, y] : lit) d.canvas.setPixel(x, y, true);
    d.canvas.bytes[8000] = 0xFF;  // hidden bytes never show
    d.canvas.bytes[16383] = 0xFF;
    int border = -1;
    const auto px = render(d, {}, &border);
    EXPECT_EQ(border, 0);
    int litCount = 0;
    for (auto v : px) {
        EXPECT_TRUE(v == 0 || v == 12);
        litCount += v == 12;
    }
    EXPECT_EQ(litCount, 5);
    for (auto [x, y] : lit) EXPECT_EQ(at(px, x, y), 12) << x << "," << y;
}

// A code whose glyph has both lit and dark pixels, so colours can be told apart.
std::uint8_t mixedGlyphCode() {
    // A glyph has 64 pixels, so a count strictly between 0 and 64 means both kinds are there. If
    // no code qualifies, 0 tells the caller to skip.
    for (int c = 'A'; c < 256; ++c) {
        const auto& g = glyphBitmap(static_cast<std::uint8_t>(c));
        int lit = 0;
        for (auto row : g) lit += __builtin_popcount(row);
        if (lit > 0 && lit < 64) return static_cast<std::uint8_t>(c);
    }
    return 0;
}

TEST(ScreenRender, TextCellTakesItsAttributeAndPlace) {
    const std::uint8_t code = mixedGlyphCode();
    if (code == 0) GTEST_SKIP() << "the glyph set is still blank";
    DisplayState d;
    d.mode = ScreenMode::Text;
    d.text.border = 9;
    // Rows and columns count from 1: cell (3,5) starts at x 4 * 8 = 32, y 2 * 8 = 16, and cell
    // (25,80) at x 632, y 192.
    d.text.at(3, 5) = TextCell{code, 0x1E};    // yellow on blue
    d.text.at(25, 80) = TextCell{code, 0xC2};  // green on red, blinking
    for (bool visible : {true, false}) {
        int border = -1;
        const auto px = render(d, RenderOptions{visible, false}, &border);
        EXPECT_EQ(border, 9);
        const auto& g = glyphBitmap(code);
        for (int gy = 0; gy < 8; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                const bool on = g[gy] & (0x80 >> gx);
                EXPECT_EQ(at(px, 32 + gx, 16 + gy), on ? 14 : 1);
                // 0xC2 is the blink bit, background 4 and foreground 2; in the hidden phase the
                // lit pixels take the background colour, while the cell without the bit is
                // unchanged.
                EXPECT_EQ(at(px, 632 + gx, 192 + gy), on && visible ? 2 : 4);
            }
        EXPECT_EQ(at(px, 31, 16), 0);  // the blank cell beside it: grey on black
    }
}

TEST(ScreenRender, TextCursorIsAnUnderlineAtThePrintPositionWhenAskedFor) {
    DisplayState d;
    d.mode = ScreenMode::Text;
    // A space has no lit pixels of its own, so colour 14 in this cell can come only from the
    // cursor, on the last two of its eight lines.
    d.text.at(2, 3) = TextCell{' ', 0x1E};
    d.printRow = 2;
    d.printCol = 3;
    const auto with = render(d, RenderOptions{true, true});
    EXPECT_EQ(at(with, 16, 14), 14);
    EXPECT_EQ(at(with, 23, 15), 14);
    EXPECT_EQ(at(with, 16, 13), 1);
    EXPECT_EQ(render(d, RenderOptions{false, true}), with) << "a steady cursor";
    EXPECT_NE(render(d, RenderOptions{true, false}), with);
    d.textCursorVisible = false;
    // The state can hide the cursor even when the options ask for it.
    EXPECT_EQ(render(d, RenderOptions{true, true}), render(d, RenderOptions{true, false}));
}

TEST(ScreenRender, RgbMatchesTheIndicesThroughThePalette) {
    DisplayState d;
    d.mode = ScreenMode::Text;
    d.text.border = 4;
    // The mask drops the blink bit, so the backgrounds run 0 to 7 twice: i = 9 gives 0x90 & 0x70 =
    // 0x10, background 1.
    for (int i = 0; i < 16; ++i) d.text.at(1, i + 1) = TextCell{' ', static_cast<std::uint8_t>(i << 4 & 0x70)};
    d.text.at(2, 1) = TextCell{219, 0x0F};
    const auto idx = render(d);
    std::vector<std::uint8_t> rgb(kScreenPixels * 3);
    // Takes the same default options as the index rendering above; otherwise the two could differ
    // in blink phase or cursor.
    const Rgb border = renderScreenRgb(d, {}, std::span<std::uint8_t, kScreenPixels * 3>(rgb));
    EXPECT_EQ(border, (Rgb{0xAA, 0x00, 0x00}));
    for (int i = 0; i < kScreenPixels; ++i) {
        const Rgb c = kAdapterPalette[idx[i]];
        ASSERT_EQ(rgb[3 * i], c.r) << i;
        ASSERT_EQ(rgb[3 * i + 1], c.g) << i;
        ASSERT_EQ(rgb[3 * i + 2], c.b) << i;
    }
}

}  // namespace
}  // namespace ds
