/*
 * Checks the 8x8 glyphs that glyphBitmap returns, first bit for bit against the data file and then
 * for properties of their shapes. readDataFile parses the text file afresh, so a mistake in the
 * embedded table cannot hide in shared code. The later tests look only at the table: blank and
 * duplicate glyphs, spacing of letters and digits, joins of the box-drawing lines, and block and
 * shade coverage. Throughout, a glyph is eight row bytes from the top, with the leftmost pixel in
 * bit 0x80. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "text/Glyphs.h"

namespace ds {
namespace {

int litPixels(const GlyphBitmap& g) {
    int n = 0;
    for (auto row : g) n += std::popcount(row);
    return n;
}

// x and y must be 0-7, since nothing checks them. A row of 0x18 is lit at x = 3 and x = 4.
bool lit(const GlyphBitmap& g, int x, int y) { return g[y] & (0x80 >> x); }

// Reads data/glyphs8x8.txt the simple way, independently of the generator.
std::map<int, GlyphBitmap> readDataFile() {
    // If the file cannot be opened, the loop never runs and the map comes back empty, which the
    // caller's size check reports.
    std::ifstream in(DOTSMITH_DATA_DIR "/glyphs8x8.txt");
    std::map<int, GlyphBitmap> glyphs;
    std::string line;
    // A code of -1 means no "code" line has been seen yet, so pixel rows before the first one are
    // caught below.
    int code = -1, rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';') continue;
        if (line.rfind("code ", 0) == 0) {
            // Up to four characters after "code " are read as hexadecimal, so 41 gives 65.
            code = std::stoi(line.substr(5, 4), nullptr, 16);
            EXPECT_FALSE(glyphs.count(code)) << "code " << code << " appears twice";
            glyphs[code] = {};
            rows = 0;
            continue;
        }
        EXPECT_EQ(line.size(), 8u) << line;
        EXPECT_GE(code, 0);
        EXPECT_LT(rows, 8) << "code " << code;
        // EXPECT records a failure but carries on, so this guard is what keeps a stray row from
        // being written outside a glyph.
        if (code < 0 || rows >= 8) continue;
        std::uint8_t bits = 0;
        // Each character pushes the earlier ones left, so the first ends up in bit 0x80:
        // "...##..." becomes 0x18. Anything but '#' counts as unlit.
        for (char c : line) bits = static_cast<std::uint8_t>(bits << 1 | (c == '#'));
        glyphs[code][rows++] = bits;
    }
    return glyphs;
}

TEST(Glyphs, EmbeddedTableMatchesTheDataFile) {
    auto glyphs = readDataFile();
    // Has to stop the test here: with an empty map the loop below would compare nothing and pass.
    ASSERT_EQ(glyphs.size(), 256u) << "the data file is missing or incomplete";
    for (auto& [code, bitmap] : glyphs)
        EXPECT_EQ(glyphBitmap(static_cast<std::uint8_t>(code)), bitmap) << "code " << code;
}

TEST(Glyphs, LegendBarIsAThickBarInTheLowerHalf) {
    const GlyphBitmap& bar = glyphBitmap(22);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(bar[y], 0) << "row " << y;
    int fullRows = 0;
    // Adds one for each row with at most one unlit pixel: 0xFE counts, 0x7E does not.
    for (int y = 4; y < 8; ++y) fullRows += std::popcount(bar[y]) >= 7;
    EXPECT_GE(fullRows, 2);
}

TEST(Glyphs, OnlyTheBlankCodesAreBlankAndNoTwoOthersLookAlike) {
    std::map<GlyphBitmap, int> seen;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int code = 0; code < 256; ++code) {
        const GlyphBitmap& g = glyphBitmap(static_cast<std::uint8_t>(code));
        bool blank = code == 0 || code == 32 || code == 255;
        EXPECT_EQ(litPixels(g) == 0, blank) << "code " << code;
        if (blank) continue;
        // emplace inserts nothing when an equal bitmap is already a key, and `it` then points to
        // the earlier code, which the message names. The blank codes are skipped above because
        // they would collide with each other.
        auto [it, fresh] = seen.emplace(g, code);
        EXPECT_TRUE(fresh) << "codes " << it->second << " and " << code << " look alike";
    }
}

TEST(Glyphs, TextKeepsAGapToTheNextCellAndRow) {
    // Letters and digits leave the right column blank so that text on
    // 8-pixel cells stays apart; capitals and digits stand on row 6.
    std::string all = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (char c : all) {
        const GlyphBitmap& g = glyphBitmap(static_cast<std::uint8_t>(c));
        for (int y = 0; y < 8; ++y) EXPECT_FALSE(lit(g, 7, y)) << c << " row " << y;
        // Lowercase letters are exempt as a group, though only the five checked at the end must
        // really reach row 7.
        bool mayDescend = (c >= 'a' && c <= 'z') || c == 'Q';
        if (!mayDescend) {
            EXPECT_EQ(g[7], 0) << c;
        }
    }
    for (char c : std::string("gjpqy")) EXPECT_NE(glyphBitmap(c)[7], 0) << c;
}

// Arms of a box-drawing glyph: 0 none, 1 single, 2 double line.
struct Box {
    // The four arm values index columnsOf and rowsOf in the test below, so they must stay within
    // 0-2.
    int code, up, down, left, right;
};

TEST(Glyphs, BoxDrawingLinesMeetAtTheCellEdges) {
    // Where a line leaves the cell it must sit where the neighbour's line
    // enters: single vertical columns 3-4, double columns 2 and 5; single
    // horizontal row 3, double rows 2 and 4.
    const std::uint8_t columnsOf[] = {0x00, 0x18, 0x24};
    // Row 3 is 0x80 >> 3 = 0x10; rows 2 and 4 are 0x20 | 0x08 = 0x28.
    const std::uint8_t rowsOf[] = {0x00, 0x10, 0x28};  // bit 0x80 >> row
    const Box boxes[] = {
        {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0}, {0xB7, 0, 2, 1, 0},
        {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0}, {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0},
        {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0}, {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1},
        {0xC2, 0, 1, 1, 1}, {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
        {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2}, {0xCB, 0, 2, 2, 2},
        {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2}, {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1},
        {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1}, {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2},
        {0xD6, 0, 2, 0, 1}, {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
    };
    for (const Box& b : boxes) {
        const GlyphBitmap& g = glyphBitmap(static_cast<std::uint8_t>(b.code));
        // The side columns are gathered into bytes with row 0 in bit 0x80, to match rowsOf. For
        // 0xC9 (double down and right) the top and left edges are 0, the bottom 0x24 and the right
        // 0x28.
        std::uint8_t leftEdge = 0, rightEdge = 0;
        for (int y = 0; y < 8; ++y) {
            if (lit(g, 0, y)) leftEdge = static_cast<std::uint8_t>(leftEdge | 0x80 >> y);
            if (lit(g, 7, y)) rightEdge = static_cast<std::uint8_t>(rightEdge | 0x80 >> y);
        }
        EXPECT_EQ(g[0], columnsOf[b.up]) << std::hex << "top of " << b.code;
        EXPECT_EQ(g[7], columnsOf[b.down]) << std::hex << "bottom of " << b.code;
        EXPECT_EQ(leftEdge, rowsOf[b.left]) << std::hex << "left of " << b.code;
        EXPECT_EQ(rightEdge, rowsOf[b.right]) << std::hex << "right of " << b.code;
    }
}

TEST(Glyphs, BoxDrawingCornersAreClosed) {
    // A corner's line turns without a gap: every lit pixel of a single
    // corner touches the path from one edge to the other.
    struct Corner {
        int code;
        std::uint8_t rows[8];
    };
    // Compares whole bitmaps, because the edge test above would miss a gap inside the cell. In
    // 0xDA the row 0x1F covers columns 3-7 and so shares columns 3-4 with the 0x18 rows below it.
    const Corner corners[] = {
        {0xDA, {0x00, 0x00, 0x00, 0x1F, 0x18, 0x18, 0x18, 0x18}},  // down and right
        {0xBF, {0x00, 0x00, 0x00, 0xF8, 0x18, 0x18, 0x18, 0x18}},  // down and left
        {0xC0, {0x18, 0x18, 0x18, 0x1F, 0x00, 0x00, 0x00, 0x00}},  // up and right
        {0xD9, {0x18, 0x18, 0x18, 0xF8, 0x00, 0x00, 0x00, 0x00}},  // up and left
    };
    for (const Corner& c : corners)
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(glyphBitmap(static_cast<std::uint8_t>(c.code))[y], c.rows[y])
                << std::hex << c.code << " row " << y;
}

TEST(Glyphs, BlocksAndShadesFillTheirShareOfTheCell) {
    struct Block {
        int code, x0, y0, x1, y1;
    };  // lit rectangle, inclusive
    // The half blocks pair up: 0xDC with 0xDF, and 0xDD with 0xDE, fill the cell without overlap.
    for (Block b : {Block{0xDB, 0, 0, 7, 7}, Block{0xDC, 0, 4, 7, 7}, Block{0xDD, 0, 0, 3, 7}, Block{0xDE, 4, 0, 7, 7},
                    Block{0xDF, 0, 0, 7, 3}}) {
        const GlyphBitmap& g = glyphBitmap(static_cast<std::uint8_t>(b.code));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                bool inside = x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
                EXPECT_EQ(lit(g, x, y), inside) << std::hex << b.code << " at " << x << "," << y;
            }
    }
    // Light, medium, dark: a quarter, half, three quarters of the pixels.
    EXPECT_EQ(litPixels(glyphBitmap(0xB0)), 16);
    // Only the number of lit pixels is fixed for the shades, not their pattern.
    EXPECT_EQ(litPixels(glyphBitmap(0xB1)), 32);
    EXPECT_EQ(litPixels(glyphBitmap(0xB2)), 48);
}

}  // namespace
}  // namespace ds
