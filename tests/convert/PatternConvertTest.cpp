// Pattern files to PNG and back, and what cannot be a pattern.
#include <gtest/gtest.h>

#include "convert/ConvertError.h"
#include "convert/PatternConvert.h"
#include "convert/PngWrite.h"
#include "support/ConvertTestSupport.h"

namespace ds::testing {
namespace {

// The pattern file of a 10 x 3 pattern, with leftovers of an earlier
// capture after its rows, as the program leaves them.
Bytes patternFile() {
    // Width and height sit in bytes 0-1 and 2-3, low byte first, and the rows start at byte 4. Ten
    // pixels take two bytes a row, leftmost pixel in the top bit: 0xFF 0xC0 is a full row, 0x80
    // 0x40 lights columns 0 and 9 alone.
    Bytes f(kPatternImageBytes, 0);
    f[0] = 10;
    f[2] = 3;
    const std::uint8_t rows[] = {0xFF, 0xC0, 0x80, 0x40, 0xAA, 0x80};
    std::copy(std::begin(rows), std::end(rows), f.begin() + 4);
    for (std::size_t i = 100; i < f.size(); ++i) f[i] = 0x5A;
    return f;
}

TEST(PatternConvert, PatternToPngAndBack) {
    TempDrive d;
    d.write("P.PTN", patternFile());
    ASSERT_EQ(runConvert({d.path("P.PTN"), d.path("p.png")}).status, 0);
    const PngFacts png = pngFacts(d.read("p.png"));
    EXPECT_EQ(png.width, 10u);
    EXPECT_EQ(png.height, 3u);
    EXPECT_EQ(png.physAcross, 12u);
    EXPECT_EQ(png.physDown, 5u);

    const ConvertRun back = runConvert({d.path("p.png"), d.path("BACK.PTN")});
    ASSERT_EQ(back.status, 0) << back.err;
    // Only the 4 header bytes and 3 rows of 2 bytes, 10 in all, survive the trip; the 0x5A
    // leftovers must come back as zeros.
    Bytes expected(kPatternFileBytes, 0);
    std::copy_n(patternFile().begin(), 10, expected.begin());
    EXPECT_EQ(d.read("BACK.PTN"), expected);
}

TEST(PatternConvert, PngUpToThePatternLimitIsTakenPixelForPixel) {
    // 640 x 99 needs 7920 bytes and fits; 640 x 100 needs 8000 and does not.
    TempDrive d;
    OneBitImage fits(640, 99);
    // The one lit pixel is the last bit of the last row, so a copy that stops early or shifts rows
    // would lose it.
    fits.set(639, 98, true);
    d.write("fits.png", encodeOneBitPng(fits, Rgb{255, 255, 255}, kPagePixelShape));
    d.write("big.png", encodeOneBitPng(OneBitImage(640, 100), Rgb{255, 255, 255}, kPagePixelShape));

    ASSERT_EQ(runConvert({d.path("fits.png"), d.path("FITS.PTN")}).status, 0);
    const Bytes f = d.read("FITS.PTN");
    ASSERT_EQ(f.size(), kPatternFileBytes);
    EXPECT_EQ(patternOfFile(f).lit, fits.lit);

    const ConvertRun r = runConvert({d.path("big.png"), d.path("BIG.PTN")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dotsmith-convert: " + d.path("big.png").string() +
                         ": too large for a pattern: 640 x 100 pixels need 8000 bytes; a pattern holds "
                         "at most 7996 bytes, 640 pixels across and 200 down\n");
    EXPECT_FALSE(d.exists("BIG.PTN"));
    // These need just 81 and 201 bytes, far below 7996, so it is the limits of 640 across and 200
    // down that refuse them.
    for (const OneBitImage& big : {OneBitImage(641, 1), OneBitImage(8, 201)})
        EXPECT_THROW(patternFileOf(big), ConvertError) << big.width << " x " << big.height;
}

struct BadPattern {
    const char* name;
    Bytes file;
    const char* message;
};

TEST(PatternConvert, FilesThatAreNoPatternAreRefused) {
    // 0x81 0x02 is 0x0281, or 641. The tooWide and tooMuch files are also shorter than their sizes
    // call for, so their messages show that the page limits are checked before the length. For
    // cutShort, 4 header bytes and 16 rows of 2 make the 36.
    const BadPattern cases[] = {
        {"tooShort", {10, 0, 3}, "not a pattern file: too short for its width and height"},
        {"empty", Bytes(8000, 0), "empty pattern (0 x 0): nothing to convert"},
        {"tooWide", {0x81, 0x02, 1, 0, 0}, "not a pattern file: a pattern of 641 x 1 pixels cannot come from the page"},
        {"tooMuch",
         {0x80, 0x02, 100, 0},
         "not a pattern file: a pattern of 640 x 100 pixels cannot come from the page"},
        {"cutShort", {16, 0, 16, 0, 0xFF}, "pattern file cut short: 5 bytes, its 16 x 16 pattern needs 36"},
    };
    for (const BadPattern& c : cases) {
        TempDrive d;
        d.write("BAD.PTN", c.file);
        const ConvertRun r = runConvert({d.path("BAD.PTN"), d.path("out.png")});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.err, "dotsmith-convert: " + d.path("BAD.PTN").string() + ": " + c.message + "\n") << c.name;
        EXPECT_FALSE(d.exists("out.png")) << c.name;
    }
}

}  // namespace
}  // namespace ds::testing
