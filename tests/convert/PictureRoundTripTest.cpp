// A picture out to PNG and back: the page comes back bit for bit, whatever
// the colour and shape of the PNG in between.
#include <gtest/gtest.h>

#include "support/ConvertTestSupport.h"

namespace ds::testing {
namespace {

struct RoundTripCase {
    const char* name;
    std::vector<std::string> toPng;  // options of the first step
    std::uint32_t width, height;
    std::vector<std::uint8_t> colour;
    std::uint32_t physAcross, physDown;
    int rowsKept;
};

// The case's name, not its bytes (its pointers differ from build to build).
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class PictureRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(PictureRoundTrip, PageComesBackWithHiddenBytesZero) {
    const RoundTripCase& c = GetParam();
    TempDrive d;
    const Canvas original = noiseCanvas(7);
    d.write("IN.PIC", pictureFile(original));

    std::vector<std::string> args = c.toPng;
    args.push_back(d.path("IN.PIC"));
    args.push_back(d.path("page.png"));
    ConvertRun first = runConvert(args);
    ASSERT_EQ(first.status, 0) << first.err;

    const PngFacts png = pngFacts(d.read("page.png"));
    EXPECT_EQ(png.width, c.width);
    EXPECT_EQ(png.height, c.height);
    EXPECT_EQ(png.bitDepth, 1);
    EXPECT_EQ(png.colourType, 3);  // palette: black, then the colour
    std::vector<std::uint8_t> palette = {0, 0, 0};
    palette.insert(palette.end(), c.colour.begin(), c.colour.end());
    EXPECT_EQ(png.palette, palette);
    EXPECT_EQ(png.physAcross, c.physAcross);
    EXPECT_EQ(png.physDown, c.physDown);

    std::vector<std::string> back = {d.path("page.png"), d.path("BACK.PIC")};
    if (c.rowsKept != kPageHeight) back.insert(back.begin(), {"--status-row", "drop"});
    ConvertRun second = runConvert(back);
    ASSERT_EQ(second.status, 0) << second.err;

    const Bytes file = d.read("BACK.PIC");
    ASSERT_EQ(file.size(), kPictureFileBytes);
    const Canvas result = canvasOf(file);
    EXPECT_TRUE(sameRows(result, original, 0, c.rowsKept));
    EXPECT_EQ(litCount(result, 0, c.rowsKept), 0);
    EXPECT_TRUE(hiddenBytesZero(result));
    EXPECT_EQ(file, pictureFile(result)) << "the file is the program's own picture file";
}

INSTANTIATE_TEST_SUITE_P(
    Options, PictureRoundTrip,
    ::testing::Values(RoundTripCase{"white", {}, 640, 200, {255, 255, 255}, 12, 5, 200},
                      RoundTripCase{"darkBlue", {"--colour", "1"}, 640, 200, {0, 0, 0xAA}, 12, 5, 200},
                      RoundTripCase{"darkGrey", {"--colour", "8"}, 640, 200, {0x55, 0x55, 0x55}, 12, 5, 200},
                      RoundTripCase{"hexColour", {"--colour", "#203040"}, 640, 200, {0x20, 0x30, 0x40}, 12, 5, 200},
                      RoundTripCase{"aspect", {"--aspect"}, 3200, 2400, {255, 255, 255}, 1, 1, 200},
                      RoundTripCase{"noStatusRow", {"--status-row", "drop"}, 640, 192, {255, 255, 255}, 12, 5, 192}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(PictureToPng, ShortHeaderLengthConvertsWhatTheProgramWouldLoad) {
    // A header asking for 100 bytes loads only bytes 0-99: the first 8 rows
    // of the first bank; the rest of the page stays black.
    TempDrive d;
    Bytes file = pictureFile(noiseCanvas(3));
    file[5] = 100;
    file[6] = 0;
    d.write("SHORT.PIC", file);
    ASSERT_EQ(runConvert({d.path("SHORT.PIC"), d.path("s.png")}).status, 0);
    ASSERT_EQ(runConvert({d.path("s.png"), d.path("BACK.PIC")}).status, 0);
    const Canvas back = canvasOf(d.read("BACK.PIC"));
    Canvas expected;
    std::copy_n(noiseCanvas(3).bytes.begin(), 100, expected.bytes.begin());
    EXPECT_EQ(back.bytes, expected.bytes);
}

}  // namespace
}  // namespace ds::testing
