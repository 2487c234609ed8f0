#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "disk/BlockReader.h"
#include "disk/ItemReader.h"
#include "drawcmd/DrawCommand.h"
#include "support/ErrorOf.h"
#include "support/HelpPagesData.h"
#include "support/RasterTestSupport.h"

namespace ds {
namespace {

constexpr int kFonts = 8;
constexpr int kEntries = 101;
constexpr std::size_t kLongestCommands = 254;  // a 255th character splits the item

struct Entry {
    int advance;
    std::string commands;
};

std::string fontPath(int key) { return std::string(DOTSMITH_DATA_DIR) + "/DSMF-" + std::to_string(key) + ".FNT"; }

// Reads the 202 items the way the font loader does, and insists that the
// file ends there: a surplus item means a line was split somewhere, for
// instance an item cut at its 255th character.
std::vector<Entry> readFont(int key) {
    const std::string bytes = testing::fileBytes(fontPath(key));
    MemorySource source(bytes.data(), bytes.size());
    ItemReader items(source);
    std::vector<Entry> entries;
    for (int i = 0; i < kEntries; ++i) {
        Entry e;
        e.advance = items.readInteger();
        e.commands = items.readString();
        entries.push_back(e);
    }
    EXPECT_TRUE(items.atEnd()) << "font " << key << ": more than 202 items";
    return entries;
}

struct Drawn {
    int error = 0;
    Point end;
    int lit = 0;
    int minX = kPageWidth, maxX = -1, minY = kPageHeight, maxY = -1;
    Canvas canvas;
};

constexpr Point kOrigin{320, 100};

Drawn draw(const std::string& commands, DrawCommandState pen = {}) {
    DisplayState d = testing::graphicsPage(kOrigin);
    Drawn out;
    out.error = testing::errorOf([&] { executeDrawCommands(d, pen, commands); });
    out.end = d.lastPoint;
    out.canvas = d.canvas;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (d.canvas.pixel(x, y)) {
                ++out.lit;
                out.minX = std::min(out.minX, x), out.maxX = std::max(out.maxX, x);
                out.minY = std::min(out.minY, y), out.maxY = std::max(out.maxY, y);
            }
    return out;
}

TEST(FontFiles, EachHoldsExactly202ItemsWithinTheLimits) {
    for (int key = 1; key <= kFonts; ++key) {
        std::vector<Entry> entries = readFont(key);
        for (int i = 0; i < kEntries; ++i) {
            const Entry& e = entries[i];
            SCOPED_TRACE("font " + std::to_string(key) + " entry " + std::to_string(i));
            // An empty string could not be typed; the blank needs a move too.
            EXPECT_FALSE(e.commands.empty());
            EXPECT_LE(e.commands.size(), kLongestCommands);
            EXPECT_EQ(e.commands.find_first_of("X="), std::string::npos)
                << "references are the program's own: " << e.commands;
        }
    }
}

// Every glyph runs without an error (an error would surface as the
// pattern message), the blank is invisible, the rest draw something of a
// size that suits the page, and the advance is the width of a letter.
TEST(FontFiles, EveryGlyphDrawsCleanly) {
    for (int key = 1; key <= kFonts; ++key) {
        std::vector<Entry> entries = readFont(key);
        for (int i = 0; i < kEntries; ++i) {
            SCOPED_TRACE("font " + std::to_string(key) + " entry " + std::to_string(i));
            Drawn g = draw(entries[i].commands);
            ASSERT_EQ(g.error, 0) << entries[i].commands;
            if (i == 0) {
                EXPECT_EQ(g.lit, 0);
                EXPECT_GT(entries[i].advance, 0);
                continue;
            }
            EXPECT_GT(g.lit, 0);
            EXPECT_LE(g.maxX - g.minX, 80);
            EXPECT_LE(g.maxY - g.minY, 60);
            bool ornament = key == 7 && i >= 95;
            EXPECT_GE(entries[i].advance, ornament ? 0 : 1);
            EXPECT_LE(entries[i].advance, 80);
        }
    }
}

// Scale and angle last from one string to the next; a glyph must look the
// same whatever an earlier string (of another font, say) left them at.
TEST(FontFiles, GlyphsDoNotInheritScaleOrAngle) {
    for (int key = 1; key <= kFonts; ++key) {
        std::vector<Entry> entries = readFont(key);
        for (int i : {33, 65, 95}) {  // A, a, the first ornament
            Drawn plain = draw(entries[i].commands);
            Drawn after = draw(entries[i].commands, DrawCommandState{1, 8, 1});
            EXPECT_EQ(plain.canvas.bytes, after.canvas.bytes) << "font " << key << " entry " << i;
        }
    }
}

// Where the glyph lies from the cursor shows the writing direction: font 2
// writes down the page with letter tops to the right, font 3 up the page
// with tops to the left, the others rightwards above the baseline.
TEST(FontFiles, GlyphsLieAlongTheirFontsWritingDirection) {
    struct Case {
        int key;
        int sx, sy;  // signs of the glyph's centre relative to the cursor
    };
    const std::vector<Case> cases = {{1, 1, -1}, {2, 1, 1},  {3, -1, -1}, {4, 1, -1},
                                     {5, 1, -1}, {6, 1, -1}, {7, 1, -1},  {8, 1, -1}};
    for (const Case& c : cases) {
        std::vector<Entry> entries = readFont(c.key);
        Drawn h = draw(entries['H' - 32].commands);
        int cx = (h.minX + h.maxX) / 2 - kOrigin.x;
        int cy = (h.minY + h.maxY) / 2 - kOrigin.y;
        EXPECT_EQ(cx > 0 ? 1 : -1, c.sx) << "font " << c.key;
        EXPECT_EQ(cy > 0 ? 1 : -1, c.sy) << "font " << c.key;
        // The letter starts at the cursor and ends within its advance.
        int along = c.key == 2 ? h.maxY - kOrigin.y : c.key == 3 ? kOrigin.y - h.minY : h.maxX - kOrigin.x;
        EXPECT_LE(along, entries['H' - 32].advance) << "font " << c.key;
    }
}

// The ornamented font draws an ornament first and the capital from wherever
// the ornament leaves the pen, so every ornament must end where it began.
TEST(FontFiles, OrnamentsEndAtTheGlyphOrigin) {
    std::vector<Entry> entries = readFont(7);
    for (int i = 95; i < kEntries; ++i) {
        Drawn g = draw(entries[i].commands);
        EXPECT_EQ(g.end, kOrigin) << "ornament " << i << " ends at " << g.end.x << "," << g.end.y;
    }
}

// A brace bends on its way from each end to its point; a font whose source
// draws { and } as angle brackets (two straight strokes) shows the fault.
// Measured on the upright fonts, whose glyphs run across the fine columns.
TEST(FontFiles, BracesAreNotAngleBrackets) {
    for (int key : {1, 4, 5, 6, 7, 8}) {
        std::vector<Entry> entries = readFont(key);
        for (char brace : {'{', '}'}) {
            const Drawn g = draw(entries[brace - 32].commands);
            const int side = brace == '{' ? 1 : -1;  // the point is at the left of {
            // The outermost lit column of each row, seen from the point's side.
            std::vector<int> edge(kPageHeight, kPageWidth);
            for (int y = g.minY; y <= g.maxY; ++y)
                for (int x = g.minX; x <= g.maxX; ++x)
                    if (g.canvas.pixel(x, y)) edge[y] = std::min(edge[y], side * x);
            int tipY = g.minY;
            for (int y = g.minY; y <= g.maxY; ++y)
                if (edge[y] < edge[tipY]) tipY = y;
            // Off the straight line from the top end to the point, in columns.
            int bend = 0;
            for (int y = g.minY + 1; y < tipY; ++y) {
                const double line = edge[g.minY] + double(edge[tipY] - edge[g.minY]) * (y - g.minY) / (tipY - g.minY);
                bend = std::max(bend, static_cast<int>(std::abs(edge[y] - line)));
            }
            EXPECT_GE(bend, 2) << "font " << key << " draws " << brace << " with straight strokes";
        }
    }
}

}  // namespace
}  // namespace ds
