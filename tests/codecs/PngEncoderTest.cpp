// The one PNG encoder, and the screen pictures made with it.
#include "codecs/png/PngEncoder.h"

#include <gtest/gtest.h>

#include "host/ScreenDump.h"
#include "host/ScreenPng.h"
#include "raster/ScreenRender.h"
#include "support/FileTestDrive.h"
#include "support/PngFile.h"

namespace ds::testing {
namespace {

// 3 x 2 pixels of a 4-colour palette, two bits each.
PngPicture smallPalettePicture() {
    PngPicture p;
    p.width = 3;
    p.height = 2;
    p.pixels = PngPixels::Palette;
    p.bitDepth = 2;
    p.palette = {Rgb{0, 0, 0}, Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}};
    // Two bits a pixel, leftmost in the highest bits: 00 01 10 11 reads 0, 1, 2 and a spare pair.
    // Three pixels fill 6 bits, so a row takes one whole byte and the picture exactly two; the
    // case that drops a byte relies on this.
    p.rows = {0b00011011, 0b11100100};  // row 0: 0 1 2, row 1: 3 2 1 (the last two bits unused)
    // The two sides differ so that swapped axes would show in the density read back.
    p.pixelShape = PixelAspect{5, 12};
    p.texts = {{"Border", "9"}, {"Comment", "two rows"}};
    return p;
}

// Takes the picture through a file on disk, because the reader opens a path, and compares what it
// decodes with the values put in.
TEST(PngEncoder, WritesPixelsPaletteShapeAndTexts) {
    TempDrive dir;
    const auto bytes = encodePng(smallPalettePicture());
    ASSERT_TRUE(bytes);
    dir.write("p.png", *bytes);
    const PngFile png = readPngFile(dir.path("p.png").string());
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.bitDepth, 2);
    // The palette indices looked up by hand: row 1 holds 3 2 1, so blue, green, red. The rows
    // differ and neither reads the same backwards, so a wrong row or bit order fails.
    const std::uint32_t want[2][3] = {{0x000000, 0xFF0000, 0x00FF00}, {0x0000FF, 0x00FF00, 0xFF0000}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(png.pixel(x, y), want[y][x]) << x << "," << y;
    // A pixel 5 wide and 12 high: 12 of them per unit across, 5 down.
    EXPECT_EQ(png.physX, 12u);
    EXPECT_EQ(png.physY, 5u);
    // With no unit named, the two densities state a ratio of sides and no physical size.
    EXPECT_EQ(png.physUnit, PNG_RESOLUTION_UNKNOWN);
    EXPECT_EQ(png.texts, (std::map<std::string, std::string>{{"Border", "9"}, {"Comment", "two rows"}}));
}

// Each case changes one field of a picture that is otherwise good, so a refusal can be put down to
// that field.
TEST(PngEncoder, RefusesMalformedPictures) {
    struct Case {
        const char* name;
        // A plain function pointer is enough as long as the lambdas below capture nothing.
        void (*spoil)(PngPicture&);
    };
    // PNG allows palette depths of 1, 2, 4 and 8 and RGB depths of 8 and 16, hence the refusal of
    // depth 3 and of RGB at 2. Depth 1 can index two colours, and the palette has four.
    const Case cases[] = {
        {"no width", [](PngPicture& p) { p.width = 0; }},
        {"negative height", [](PngPicture& p) { p.height = -2; }},
        {"rows one byte short", [](PngPicture& p) { p.rows.pop_back(); }},
        {"depth 3", [](PngPicture& p) { p.bitDepth = 3; }},
        {"more colours than the depth holds", [](PngPicture& p) { p.bitDepth = 1; }},
        {"no palette", [](PngPicture& p) { p.palette.clear(); }},
        {"RGB of depth 2", [](PngPicture& p) { p.pixels = PngPixels::Rgb; }},
        {"a pixel without height",
         [](PngPicture& p) {
             p.pixelShape = PixelAspect{5, 0};
         }},
    };
    for (const Case& c : cases) {
        // A fresh picture for each case, so that one fault does not carry over into the next.
        PngPicture p = smallPalettePicture();
        c.spoil(p);
        EXPECT_FALSE(encodePng(p)) << c.name;
    }
    // The unspoilt picture must pass, or the refusals above would prove nothing.
    ASSERT_TRUE(encodePng(smallPalettePicture()));
}

// A text screen with a few coloured cells and a border, and a graphics page.
DisplayState textScreen() {
    DisplayState d;
    d.mode = ScreenMode::Text;
    d.text.border = 0x04;
    d.text.at(1, 1) = TextCell{'A', 0x1E};
    // The last cell of the 25 x 80 screen; with cell (1, 1) it pins two opposite corners, where a
    // shifted picture would show.
    d.text.at(25, 80) = TextCell{'#', 0x4A};
    // Cell (12, 40) starts at stored pixel (39 * 8, 11 * 8) = (312, 88), which is (1560, 1056) in
    // the 4:3 picture. The colour check below looks at (1562, 1059), inside its first 5 x 12
    // block.
    d.text.at(12, 40) = TextCell{0xDB, 0x0C};
    return d;
}

DisplayState graphicsPage() {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    d.colourSelect = 0x0B;
    // One dot every 7 columns, each a row lower: the last is x = 637, y = 91. The corner pixel set
    // next covers the last row and column.
    for (int x = 0; x < kPageWidth; x += 7) d.canvas.setPixel(x, (x / 7) % kPageHeight, true);
    d.canvas.setPixel(639, 199, true);
    return d;
}

// The 4:3 picture is the 640 x 200 one with every pixel a 5 x 12 block of
// the same colour: nothing smoothed, nothing shifted.
TEST(ScreenPng, ShownShapeIsTheStoredScreenInCrispBlocks) {
    for (const auto& [name, display] : {std::pair{"text", textScreen()}, std::pair{"graphics", graphicsPage()}}) {
        SCOPED_TRACE(name);
        TempDrive dir;
        ASSERT_TRUE(writeScreenPng(dir.path("stored.png").string(), display, ScreenShape::Stored));
        ASSERT_TRUE(writeScreenPng(dir.path("shown.png").string(), display, ScreenShape::Shown));
        const PngFile stored = readPngFile(dir.path("stored.png").string());
        const PngFile shown = readPngFile(dir.path("shown.png").string());
        ASSERT_TRUE(stored.ok && shown.ok);
        ASSERT_EQ(stored.width, 640u);
        ASSERT_EQ(stored.height, 200u);
        ASSERT_EQ(shown.width, 3200u);
        ASSERT_EQ(shown.height, 2400u);
        EXPECT_EQ(shown.physX, 0u) << "square pixels need no pHYs";
        EXPECT_EQ(shown.texts, stored.texts);
        // Mismatches are counted and checked once, as an expectation per pixel could print up to
        // 7,680,000 failures.
        int wrong = 0;
        // Integer division finds the stored pixel behind a shown one: shown (7, 25) comes from
        // stored (1, 2).
        for (int y = 0; y < 2400; ++y)
            for (int x = 0; x < 3200; ++x) wrong += shown.pixel(x, y) != stored.pixel(x / 5, y / 12);
        EXPECT_EQ(wrong, 0);
    }
    const PngFile text = [] {
        TempDrive dir;
        writeScreenPng(dir.path("t.png").string(), textScreen(), ScreenShape::Shown);
        return readPngFile(dir.path("t.png").string());
    }();
    EXPECT_EQ(text.texts.at("Border"), "4");
    // The screen's own colours: the solid block of cell (12, 40) in light red.
    EXPECT_EQ(text.pixel(39 * 8 * 5 + 2, 11 * 8 * 12 + 3), 0xFF5555u);
}

// Two ways to fail: the parent directory is missing, or the name belongs to a directory. That one
// is empty on purpose, since remove() on POSIX deletes an empty directory and a careless clean-up
// would take it away.
TEST(ScreenPng, AnUnwritablePathIsRefusedAndNothingIsLost) {
    TempDrive dir;
    std::filesystem::create_directory(dir.path("an-empty-directory"));
    for (const char* path : {"missing/p.png", "an-empty-directory"})
        EXPECT_FALSE(writeScreenPng(dir.path(path).string(), graphicsPage(), ScreenShape::Shown)) << path;
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"an-empty-directory"});
}

// The time stamp is passed in, so the names can be foretold; the last argument asks for the 640 x
// 200 original as well.
TEST(ScreenDump, NamesNeverReplaceAFileAndTheOriginalOnlyWhenAsked) {
    TempDrive drive;
    const DisplayState d = graphicsPage();
    const auto first = saveScreenDump(drive.dir(), "20240101-120000", d, false);
    EXPECT_TRUE(first.failed.empty());
    EXPECT_EQ(first.written, std::vector<std::filesystem::path>{drive.path("dotsmith-20240101-120000.png")});

    // The same stamp again: the plain name is taken, so both files of this dump get the number 2.
    const auto both = saveScreenDump(drive.dir(), "20240101-120000", d, true);
    EXPECT_EQ(both.written, (std::vector<std::filesystem::path>{drive.path("dotsmith-20240101-120000-2.png"),
                                                                drive.path("dotsmith-20240101-120000-2-640x200.png")}));
    // An original of the next number already there moves both on.
    drive.write("dotsmith-20240101-120000-3-640x200.png", "mine");
    // Number 3 is free for the large picture but not for its original, so the pair moves to 4 and
    // keeps one number.
    const auto third = saveScreenDump(drive.dir(), "20240101-120000", d, true);
    EXPECT_EQ(third.written.front(), drive.path("dotsmith-20240101-120000-4.png"));
    EXPECT_EQ(drive.read("dotsmith-20240101-120000-3-640x200.png"), Bytes({'m', 'i', 'n', 'e'}));

    // The widths tell which file holds which shape: 3200 for the 4:3 picture, 640 for the
    // original.
    EXPECT_EQ(readPngFile(drive.path("dotsmith-20240101-120000.png").string()).width, 3200u);
    EXPECT_EQ(readPngFile(drive.path("dotsmith-20240101-120000-2-640x200.png").string()).width, 640u);

    // A failed dump reports the path it tried in `failed` and lists nothing as written.
    const auto lost = saveScreenDump(drive.path("no-such-dir"), "20240101-120000", d, false);
    EXPECT_TRUE(lost.written.empty());
    EXPECT_EQ(lost.failed, drive.path("no-such-dir/dotsmith-20240101-120000.png"));
}

}  // namespace
}  // namespace ds::testing
