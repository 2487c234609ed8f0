// PNG files brought onto the page: scaled in shape, made one bit, and
// written as a picture file the program loads.
#include <gtest/gtest.h>

#include "convert/PageFit.h"
#include "disk/FileSystem.h"
#include "support/ConvertTestSupport.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

Canvas convertPng(const std::filesystem::path& png, std::vector<std::string> options = {}) {
    TempDrive d;
    options.push_back(png.string());
    options.push_back(d.path("OUT.PIC").string());
    const ConvertRun r = runConvert(options);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return canvasOf(d.read("OUT.PIC"));
}

TEST(PngToPicture, OneBitFixtureGivesTheKnownPictureFile) {
    // 16 x 5 pixels of the page's shape: each one a 40 x 40 block.
    TempDrive d;
    ASSERT_EQ(runConvert({convertFixture("blocks-16x5.png"), d.path("B.PIC")}).status, 0);
    EXPECT_EQ(d.read("B.PIC"), readBytes(convertFixture("blocks-16x5.PIC")));
}

TEST(PngToPicture, EveryColourTypeGivesTheSamePage) {
    const Canvas reference = convertPng(convertFixture("small-grey1.png"));
    // The 8 x 6 square-pixel drawing fills the 4:3 page: 80 columns and
    // 33 1/3 rows a pixel. Spot-check the middle of each pixel.
    const char* rows[] = {"XX....XX", "X.X..X.X", "..XXXX..", "X.X..X.X", "XX....XX", "........"};
    for (int py = 0; py < 6; ++py)
        for (int px = 0; px < 8; ++px)
            EXPECT_EQ(reference.pixel(px * 80 + 40, py * 200 / 6 + 16), rows[py][px] == 'X') << px << "," << py;

    for (const char* variant :
         {"grey1-interlaced", "grey2", "grey4", "grey8", "grey16", "greyalpha8", "greyalpha-transparent", "rgb8",
          "rgb16", "rgba8", "palette1", "palette4", "palette-trns"}) {
        SCOPED_TRACE(variant);
        const Canvas c = convertPng(convertFixture(std::string("small-") + variant + ".png"));
        EXPECT_TRUE(sameRows(c, reference));
        EXPECT_TRUE(hiddenBytesZero(c));
    }
}

TEST(PngToPicture, PhotoDithersIntoShadesThatFollowItsBrightness) {
    const std::filesystem::path photo = convertFixture("photo-160x120.png");
    const Canvas dithered = convertPng(photo, {"--dither"});
    const Canvas cut = convertPng(photo);
    EXPECT_TRUE(hiddenBytesZero(dithered));
    EXPECT_FALSE(sameRows(dithered, cut));
    // The photo darkens to the left, so dots thin out column band by band;
    // a plain cut is all black or all lit in the outer bands instead.
    int previous = -1;
    for (int band = 0; band < 4; ++band) {
        const int lit = litCount(dithered, band * 160, 0, band * 160 + 160, 200);
        EXPECT_GT(lit, previous) << "band " << band;
        previous = lit;
    }
    EXPECT_GT(litCount(dithered, 0, 0, 160, 200), 0);
    EXPECT_LT(litCount(dithered, 480, 0, 640, 200), 160 * 200);
    EXPECT_EQ(litCount(cut, 0, 0, 80, 200), 0);
}

TEST(PngToPicture, ConvertedPictureLoadsThroughTheFileLayer) {
    TempDrive d;
    ASSERT_EQ(runConvert({"--dither", convertFixture("photo-160x120.png"), d.path("PHOTO.PIC")}).status, 0);
    FileSystem files(d.dir());
    Canvas loaded = noiseCanvas(1);
    files.loadImage("PHOTO.PIC", loaded);
    EXPECT_EQ(loaded.bytes, canvasOf(d.read("PHOTO.PIC")).bytes);
}

TEST(PngToPicture, TheProgramLoadsItAtStartUp) {
    TempDrive d;
    ASSERT_EQ(runConvert({"--dither", convertFixture("photo-160x120.png"), d.path("PHOTO.PIC")}).status, 0);
    // Load PHOTO, keep the name, go on, leave the help screen.
    ScriptRun run("Space \"PHOTO\" Enter Enter Enter Enter Esc", d.dir());
    run.run();
    ASSERT_TRUE(run.onGraphics());
    EXPECT_EQ(run.state().files.pictureName, "PHOTO.PIC");
    // The status row is the program's own again.
    EXPECT_TRUE(sameRows(run.drawing(), canvasOf(d.read("PHOTO.PIC")), 0, 192));
}

TEST(PngToPicture, OptionsChangeTheCutTheSideAndTheRows) {
    const std::filesystem::path blocks = convertFixture("blocks-16x5.png");
    const Canvas plain = convertPng(blocks);
    const Canvas inverted = convertPng(blocks, {"--invert"});
    const Canvas dropped = convertPng(blocks, {"--status-row", "drop"});
    const Canvas none = convertPng(blocks, {"--threshold", "255"});  // the fixture's white is 255
    const Canvas all = convertPng(blocks, {"--threshold", "0"});
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_NE(plain.pixel(x, y), inverted.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(litCount(dropped, 0, 192, 640, 200), 0);
    EXPECT_GT(litCount(dropped, 0, 0, 640, 192), 0);
    EXPECT_TRUE(sameRows(none, plain));
    EXPECT_EQ(litCount(all), 640 * 200);
}

struct FitCase {
    int width, height;
    PixelShape shape;
    int rows;
    bool stretch;
    PagePlace place;
};

TEST(PngToPicture, ImagesArePlacedInShapeAndCentred) {
    const FitCase cases[] = {
        {640, 200, {1, 1}, 200, false, {0, 0, 640, 200}},    // a page picture, pixel for pixel
        {640, 192, {1, 1}, 200, false, {0, 0, 640, 192}},    // one without the status row
        {640, 200, {1, 1}, 192, false, {0, 0, 640, 200}},    // cut off later, not squeezed
        {3200, 2400, {1, 1}, 200, false, {0, 0, 640, 200}},  // 4:3 fills the page
        {16, 5, {5, 12}, 200, false, {0, 0, 640, 200}},      // 4:3 in the page's own pixels
        {100, 100, {1, 1}, 200, false, {80, 0, 480, 200}},   // square: pillars left and right
        {1000, 100, {1, 1}, 200, false, {0, 86, 640, 27}},   // panorama: bands above and below
        {100, 100, {1, 1}, 192, false, {89, 0, 461, 192}},   // square above the status row
        {100, 100, {1, 1}, 200, true, {0, 0, 640, 200}},     // stretched
        {1, 100000, {1, 1}, 200, false, {319, 0, 1, 200}},   // never thinner than a pixel
    };
    for (const FitCase& c : cases) {
        const PagePlace p = fitOnPage(c.width, c.height, c.shape, c.rows, c.stretch);
        EXPECT_EQ(std::vector<int>({p.x, p.y, p.width, p.height}),
                  std::vector<int>({c.place.x, c.place.y, c.place.width, c.place.height}))
            << c.width << " x " << c.height << " on " << c.rows << " rows";
    }
}

}  // namespace
}  // namespace ds::testing
