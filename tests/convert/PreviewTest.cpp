// --size: a square-pixel preview of a picture, pattern or font sheet, at
// most N pixels across, in shades of the lit colour; what a thumbnailer asks
// for, under whatever names a file manager gives.
#include <gtest/gtest.h>

#include "convert/ConvertArguments.h"
#include "support/ConvertTestSupport.h"
#include "support/PngFile.h"

namespace ds::testing {
namespace {

// The top-left quarter of the page lit, and one column of the rest.
Canvas quarterAndAColumn() {
    Canvas c;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) c.setPixel(x, y, (x < 320 && y < 100) || x == 402);
    return c;
}

TEST(ConvertPreview, SizeGivesSquarePixelsAtMostThatWideInTheirShape) {
    struct Case {
        const char* name;
        std::string size;
        std::uint32_t width, height;
    } const cases[] = {
        {"a thumbnail", "128", 128, 96},
        {"a large one", "1024", 1024, 768},
        {"not a multiple of four", "130", 130, 98},
        {"wider than the page's blocks", "5000", 3200, 2400},
        {"one pixel", "1", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive d;
        d.write("IN.PIC", pictureFile(quarterAndAColumn()));
        const ConvertRun r = runConvert({"--size", c.size, d.path("IN.PIC"), d.path("out.png")});
        ASSERT_EQ(r.status, 0) << r.err;
        const PngFile png = readPngFile(d.path("out.png").string());
        ASSERT_TRUE(png.ok);
        EXPECT_EQ(png.width, c.width);
        EXPECT_EQ(png.height, c.height);
        EXPECT_EQ(png.physX, png.physY) << "square pixels, whatever pHYs says";
    }
}

TEST(ConvertPreview, EachPixelIsTheShareOfLitPagePixelsItCovers) {
    TempDrive d;
    d.write("IN.PIC", pictureFile(quarterAndAColumn()));
    ASSERT_EQ(runConvert({"--size", "128", "--colour", "4080C0", d.path("IN.PIC"), d.path("out.png")}).status, 0);
    const PngFile png = readPngFile(d.path("out.png").string());
    ASSERT_TRUE(png.ok);
    // 5 page pixels across and 200/96 down to each preview pixel.
    EXPECT_EQ(png.pixel(0, 0), 0x4080C0u);
    EXPECT_EQ(png.pixel(63, 47), 0x4080C0u);
    EXPECT_EQ(png.pixel(64, 47), 0x000000u);
    EXPECT_EQ(png.pixel(63, 48), 0x000000u);
    // Column 402 is one of the five under preview column 80: a fifth lit.
    EXPECT_EQ(png.pixel(80, 70), 0x0D1A26u);
    EXPECT_EQ(png.pixel(81, 70), 0x000000u);
}

// The thumbnailer's command line: any input name, the input's kind given,
// an output that exists already and need not end in .png.
TEST(ConvertPreview, AThumbnailersNamesAreTakenAsTheyCome) {
    TempDrive d;
    d.write("my drawing.pic", pictureFile(quarterAndAColumn()));
    d.write("drawing", pictureFile(quarterAndAColumn()));
    d.write("thumb.png", "");
    d.write("thumbnail-scratch", "");
    for (const auto& [in, out] :
         {std::pair{"my drawing.pic", "thumb.png"}, std::pair{"drawing", "thumbnail-scratch"}}) {
        SCOPED_TRACE(in);
        const ConvertRun r = runConvert({"--force", "--from", "PIC", "--size", "256", "--", d.path(in), d.path(out)});
        ASSERT_EQ(r.status, 0) << r.err;
        const PngFile png = readPngFile(d.path(out).string());
        EXPECT_EQ(png.width, 256u);
        EXPECT_EQ(png.height, 192u);
    }
}

TEST(ConvertPreview, WrongUsesAreWrongCommandLines) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--size", "0", "A.PIC", "b.png"}, "--size takes a number 1-10000, not '0'"},
        {{"--size", "big", "A.PIC", "b.png"}, "--size takes a number 1-10000, not 'big'"},
        {{"--size", "64", "--aspect", "A.PIC", "b.png"}, "--aspect and --size exclude each other"},
        {{"--size", "64", "a.png", "B.PIC"},
         "cannot convert a.png to B.PIC: one must be a .png, the other a .PIC, .PTN or (to PNG only) .FNT"},
        {{"--from", "GIF", "a", "b.png"}, "--from takes PIC, PTN, FNT or PNG, not 'GIF'"},
    };
    for (const auto& [args, message] : cases) {
        const ConvertRun r = runConvert(args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_EQ(r.err, "dotsmith-convert: " + message + "\n" + kConvertUsage);
    }
}

}  // namespace
}  // namespace ds::testing
