// Font files drawn as a sheet of glyphs by the drawing-command executor.
#include <gtest/gtest.h>

#include "convert/FontSheetImage.h"
#include "support/ConvertTestSupport.h"

namespace ds::testing {
namespace {

// A font file of the given entries' commands (advance 20 each), the other
// entries empty; `items` cuts the file after that many items.
std::string fontFile(const std::map<int, std::string>& commands, int items = 202) {
    std::string file;
    for (int i = 0; i < kFontEntries && items > 0; ++i) {
        file += "20";
        if (--items == 0) break;
        auto it = commands.find(i);
        file += ",\"" + (it == commands.end() ? std::string() : it->second) + "\"\r\n";
        --items;
    }
    return file;
}

// The runs of lit pixels, row by row: (row, first column, length).
std::vector<std::array<int, 3>> runs(const OneBitImage& sheet) {
    std::vector<std::array<int, 3>> out;
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            if (sheet.at(x, y) && (x == 0 || !sheet.at(x - 1, y))) {
                int n = 0;
                while (x + n < sheet.width && sheet.at(x + n, y)) ++n;
                out.push_back({y, x, n});
            }
    return out;
}

TEST(FontToPng, GlyphsAreDrawnInOrderAsTypedAndLinedUp) {
    // Entry 2 sets the scale to double for everything after it, as typing
    // the table would; entry 4 stops at its bad command after its move.
    const std::string file = fontFile({{0, "BR8"}, {1, "R3"}, {2, "S8"}, {3, "R3"}, {4, "R2Z"}});
    const OneBitImage sheet =
        fontSheetImage(fontTableOfFile({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}), "");
    const auto r = runs(sheet);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0][2], 4);  // R3: 0..3
    EXPECT_EQ(r[1][2], 7);  // R3 at double size: 0..6
    EXPECT_EQ(r[2][2], 5);  // R2 at double size, then the error
    EXPECT_EQ(r[0][0], r[1][0]);
    EXPECT_EQ(r[1][0], r[2][0]);
    EXPECT_LT(r[0][1], r[1][1]);
    EXPECT_LT(r[1][1], r[2][1]);
}

TEST(FontToPng, KeyComesFromTheFileName) {
    EXPECT_EQ(fontKeyOf("/fonts/DSMF-2.FNT"), "2");
    EXPECT_EQ(fontKeyOf("dsmf-a.fnt"), "a");
    EXPECT_EQ(fontKeyOf("DSMF-.FNT"), "");
    EXPECT_EQ(fontKeyOf("SCRIPT.FNT"), "");
}

TEST(FontToPng, ShippedFontsMakeSheets) {
    for (int n = 1; n <= 8; ++n) {
        TempDrive d;
        const std::string font = std::string(DOTSMITH_DATA_DIR) + "/DSMF-" + std::to_string(n) + ".FNT";
        const ConvertRun r = runConvert({font, d.path("sheet.png")});
        ASSERT_EQ(r.status, 0) << r.err;
        const PngFacts png = pngFacts(d.read("sheet.png"));
        EXPECT_EQ(png.width, 640u);
        EXPECT_GT(png.height, 20u) << n;
    }
}

TEST(FontToPng, ShortOrBadFontFilesAreRefused) {
    struct Case {
        std::string file, message;
    } cases[] = {
        {fontFile({}, 201), "not a font file: it ends after 201 of the 202 items of a font"},
        {"hello world\r\n", "not a font file: it ends after 2 of the 202 items of a font"},
        {"99999,\"R3\"\r\n", "not a font file: item 1 should be a number from -32768 to 32767"},
    };
    for (const Case& c : cases) {
        TempDrive d;
        d.write("DSMF-X.FNT", c.file);
        const ConvertRun r = runConvert({d.path("DSMF-X.FNT"), d.path("sheet.png")});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "dotsmith-convert: " + d.path("DSMF-X.FNT").string() + ": " + c.message + "\n");
        EXPECT_FALSE(d.exists("sheet.png"));
    }
}

}  // namespace
}  // namespace ds::testing
