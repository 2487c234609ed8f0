// What converting a PNG costs the converter, measured on the program itself:
// memory follows a row of the image, never its area, nor what a chunk of it
// claims.
#include <gtest/gtest.h>

#include "support/ChildRun.h"
#include "support/ConvertTestSupport.h"
#include "support/FileTestDrive.h"
#include "support/PngWriter.h"

namespace ds::testing {
namespace {

constexpr long kMegabyte = 1024;  // in the kilobytes of ru_maxrss

ChildRun convertInChild(const TempDrive& d, const std::vector<std::string>& options, const std::string& in,
                        const std::string& out) {
    std::vector<std::string> argv = {DOTSMITH_CONVERT};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(d.path(in).string());
    argv.push_back(d.path(out).string());
    return runChild(argv);
}

TEST(ConvertMemory, AChunkClaimingGigabytesCostsNoMoreThanTheFile) {
    for (const char* type : {"tEXt", "zTXt", "iTXt", "iCCP", "prVt"}) {
        SCOPED_TRACE(type);
        TempDrive d;
        PngToWrite sample;
        sample.chunks.push_back({type, 0x7FFFFFFF, std::string("Comment\0", 8) + "a few bytes of it"});
        ASSERT_TRUE(writePng(d.path("claim.png").string(), sample));
        ASSERT_LT(std::filesystem::file_size(d.path("claim.png")), 200u);
        const ChildRun run = convertInChild(d, {}, "claim.png", "OUT.PIC");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(": damaged PNG: "), std::string::npos) << run.err;
        EXPECT_LT(run.peakKilobytes, 32 * kMegabyte);
        EXPECT_FALSE(d.exists("OUT.PIC"));
    }
}

// Photos far larger than the page: the rows are read, scaled and dithered as
// they come. The images are made here, a row at a time.
TEST(ConvertMemory, APhotoOfAnySizeConvertsInAFewRowsOfMemory) {
    struct Case {
        const char* name;
        std::uint32_t width, height;
        int colourType;
    } const cases[] = {
        {"48 megapixels in colour", 8000, 6000, PNG_COLOR_TYPE_RGB},
        {"20000 x 20000 in grey", 20000, 20000, PNG_COLOR_TYPE_GRAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive d;
        PngToWrite sample;
        sample.width = c.width;
        sample.height = c.height;
        sample.colourType = c.colourType;
        sample.compression = 1;
        // Light above a diagonal, dark below, so the page shows which way up
        // the rows went.
        sample.row = [&](std::uint32_t y, std::vector<std::uint8_t>& row) {
            const std::size_t channels = row.size() / c.width;
            for (std::size_t x = 0; x < c.width; ++x)
                for (std::size_t k = 0; k < channels; ++k)
                    row[x * channels + k] = x * c.height > std::size_t{y} * c.width ? 230 : 20;
        };
        ASSERT_TRUE(writePng(d.path("photo.png").string(), sample));
        const ChildRun run = convertInChild(d, {"--dither"}, "photo.png", "PHOTO.PIC");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_LT(run.peakKilobytes, 64 * kMegabyte);
        ASSERT_TRUE(d.exists("PHOTO.PIC"));
        const Bytes picture = d.read("PHOTO.PIC");
        ASSERT_GT(picture.size(), 7u + 8000);
        const Canvas page = canvasOf(picture);
        EXPECT_TRUE(page.pixel(400, 20));
        EXPECT_FALSE(page.pixel(200, 180));
        std::printf("[ %s: %.2f s, peak %ld KB ]\n", c.name, run.seconds, run.peakKilobytes);
    }
}

}  // namespace
}  // namespace ds::testing
