// PNGs read a row at a time: the rows are those libpng's whole-image reader
// gives, and nothing a chunk claims makes reading cost more than the file.
#include <gtest/gtest.h>

#include <png.h>

#include "convert/ConvertError.h"
#include "convert/PixelShapeScan.h"
#include "convert/PngFacts.h"
#include "convert/PngRowReader.h"
#include "support/ConvertTestSupport.h"
#include "support/PngWriter.h"

namespace ds::testing {
namespace {

// The image as libpng's simplified reader gives it whole, 8-bit RGBA.
std::vector<std::uint8_t> wholeRgba(const Bytes& png) {
    // libpng wants the struct zeroed and its version set before the first call. A failure at
    // either step gives an empty vector, which the caller must rule out before comparing. The row
    // stride of 0 means rows packed without gaps.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) rgba.clear();
    png_image_free(&image);
    return rgba;
}

// Gives the same layout as wholeRgba, 4 bytes a pixel with the rows end to end, so the two compare
// directly. Interlaced files go through wholeImage() instead, because their rows are spread over
// several passes and none of the lower ones is complete until the last pass.
std::vector<std::uint8_t> rowByRowRgba(const Bytes& png) {
    MemoryPngSource source(png);
    PngRowReader reader(source);
    if (reader.interlaced()) return reader.wholeImage();
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < reader.height(); ++y) {
        const auto row = reader.nextRow();
        rgba.insert(rgba.end(), row.begin(), row.end());
    }
    return rgba;
}

// The tables fill this by position: `8, true, true` is bit depth, transparency, interlaced. A
// field inserted in the middle would silently shift the meaning of the entries.
struct Kind {
    const char* name;
    int colourType, bitDepth;
    bool transparency = false, interlaced = false;
    std::optional<double> gamma = std::nullopt;
};

PngToWrite sampleOf(const Kind& k, std::uint32_t width, std::uint32_t height) {
    PngToWrite sample;
    sample.width = width;
    sample.height = height;
    sample.colourType = k.colourType;
    sample.bitDepth = k.bitDepth;
    sample.transparency = k.transparency;
    sample.interlaced = k.interlaced;
    sample.gamma = k.gamma;
    return sample;
}

TEST(PngRowReader, RowsAreThoseOfTheWholeImageReader) {
    // Depths of 16 are left out on purpose: there the reader departs from libpng's whole-image
    // result, and the next test holds its rule.
    const Kind kinds[] = {
        {"grey1", PNG_COLOR_TYPE_GRAY, 1},
        {"grey2", PNG_COLOR_TYPE_GRAY, 2},
        {"grey4", PNG_COLOR_TYPE_GRAY, 4},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey8 with tRNS", PNG_COLOR_TYPE_GRAY, 8, true},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8},
        {"rgb8 with tRNS", PNG_COLOR_TYPE_RGB, 8, true},
        {"rgb8, gamma 1.0", PNG_COLOR_TYPE_RGB, 8, false, false, 1.0},
        {"rgb8, gamma 0.7", PNG_COLOR_TYPE_RGB, 8, false, false, 0.7},
        {"palette1", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette4 with tRNS", PNG_COLOR_TYPE_PALETTE, 4, true},
        {"palette8 with tRNS", PNG_COLOR_TYPE_PALETTE, 8, true},
        {"grey+alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"rgba8, gamma 0.45455", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 0.45455},
        {"interlaced grey2", PNG_COLOR_TYPE_GRAY, 2, false, true},
        {"interlaced palette8", PNG_COLOR_TYPE_PALETTE, 8, true, true},
        {"interlaced rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        TempDrive d;
        // 37 wide: not a whole number of bytes at any depth below 8.
        const PngToWrite sample = sampleOf(k, 37, 23);
        ASSERT_TRUE(writePng(d.path("k.png").string(), sample));
        const Bytes png = d.read("k.png");
        const auto expected = wholeRgba(png);
        // Without this, a sample libpng refused would be compared as an empty image rather than
        // reported as a bad reference.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(rowByRowRgba(png), expected);
    }
}

// A 16-bit sample is its high byte, as browsers take it, so that the web
// page, which has the browser decode a PNG, makes the converter's picture of
// it: not libpng's whole-image reading of 16 bits as linear light.
TEST(PngRowReader, SixteenBitSamplesAreTheirHighBytes) {
    const Kind kinds[] = {
        {"grey16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey+alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16},
        {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"interlaced rgb16", PNG_COLOR_TYPE_RGB, 16, false, true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        TempDrive d;
        const PngToWrite sample = sampleOf(k, 29, 17);
        ASSERT_TRUE(writePng(d.path("k.png").string(), sample));
        const int channels = channelsOf(k.colourType);
        // The expected pixels are built from the noise itself, not from a second decoder:
        // noiseRow(y, row) has to reproduce the bytes that writePng stored for row y. For rgba16 a
        // row is 29 x 4 x 2 = 232 bytes.
        std::vector<std::uint8_t> expected, row(rowBytesOf(sample));
        for (std::uint32_t y = 0; y < sample.height; ++y) {
            noiseRow(y, row);
            for (std::uint32_t x = 0; x < sample.width; ++x) {
                // PNG stores 16-bit samples high byte first, so the high byte is at the even
                // offset. In rgba16, channel 1 of pixel 2 is at (2 * 4 + 1) * 2 = 18, its low byte
                // at 19.
                const auto high = [&](int c) { return row[(x * channels + c) * 2]; };
                // Channel counts 1 to 4 are grey, grey+alpha, rgb and rgba: three or more have
                // colour, even ones end in alpha. Grey is repeated into red, green and blue, and a
                // missing alpha becomes 0xFF.
                const bool colour = channels >= 3, alpha = channels % 2 == 0;
                for (int c = 0; c < 3; ++c) expected.push_back(high(colour ? c : 0));
                expected.push_back(alpha ? high(channels - 1) : 0xFF);
            }
        }
        EXPECT_EQ(rowByRowRgba(d.read("k.png")), expected);
    }
}

TEST(PngRowReader, ThePixelShapeIsFoundInBytesOfAnySize) {
    // The converter's own PNGs say their pixels are 5 wide and 12 high.
    const Bytes png = readBytes(convertFixture("blocks-16x5.png"));
    const PixelShape whole = pngPixelShape(png);
    // A square shape would prove little here, since swapped sides would go unnoticed.
    ASSERT_NE(whole.width, whole.height);
    PixelShapeScan scan;
    // One byte a call splits every chunk length, name and value across calls, so the scan has to
    // carry its state from one feed to the next.
    for (std::uint8_t b : png) scan.feed(std::span(&b, 1));
    EXPECT_EQ(scan.shape().width, whole.width);
    EXPECT_EQ(scan.shape().height, whole.height);
    MemoryPngSource source(png);
    // No row is read before the shape is asked for: it must be known once the reader is
    // constructed.
    const PngRowReader reader(source);
    EXPECT_EQ(reader.shape().width, whole.width);
    EXPECT_EQ(reader.shape().height, whole.height);
}

TEST(PngRowReader, RowsMissingFromTheFileAreAnErrorOfTheirOwn) {
    TempDrive d;
    PngToWrite sample;
    sample.width = 300;
    sample.height = 200;
    ASSERT_TRUE(writePng(d.path("k.png").string(), sample));
    Bytes png = d.read("k.png");
    png.resize(png.size() / 2);
    MemoryPngSource source(png);
    // Constructed outside the try, so the header must still be readable in the half that is left;
    // only the rows may fail.
    PngRowReader reader(source);
    try {
        for (int y = 0; y < reader.height(); ++y) (void)reader.nextRow();
        // FAIL() records the failure and returns from the test, so it never reaches the catch
        // below.
        FAIL() << "half a file read whole";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "damaged or truncated PNG: read beyond end of data");
    }
}

}  // namespace
}  // namespace ds::testing
