// The web page's PNGs, made without the PNG library, against what the
// converter and the replay write with it.
#include "host/web/PagePngs.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "convert/PictureConvert.h"
#include "convert/PngRead.h"
#include "convert/PngWrite.h"
#include "disk/PictureImage.h"
#include "host/PngWriter.h"
#include "host/web/Deflate.h"

namespace ds {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Unpacks a zlib stream that should hold size bytes. The one spare byte lets a stream that is a
// byte too long show up as a longer result, and keeps the buffer from being empty when size is 0.
Bytes inflate(const Bytes& stream, std::size_t size) {
    Bytes out(size + 1);
    uLongf length = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    out.resize(length);
    return out;
}

TEST(Deflate, ZlibReadsBackWhatWasCompressed) {
    // The fixed seed gives the same noise on every run. Noise has next to no repeats of its own,
    // so savings come from the copies made below.
    std::mt19937 random(5);
    Bytes noise(50000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    Bytes farRepeat(noise.begin(), noise.begin() + 20000);
    farRepeat.insert(farRepeat.end(), noise.begin(), noise.begin() + 20000);  // matches 20000 back
    // Deflate can reach back 32768 bytes: the 20000 above is inside, the 40000 here outside, and a
    // match across it would give a stream that zlib refuses.
    Bytes beyondWindow(noise.begin(), noise.begin() + 40000);
    beyondWindow.insert(beyondWindow.end(), noise.begin(), noise.begin() + 1000);  // too far to match
    Bytes text;
    for (int i = 0; i < 500; ++i) {
        const std::string line = "line " + std::to_string(i * 37 % 101) + " of the help page\n";
        text.insert(text.end(), line.begin(), line.end());
    }
    Bytes runs;
    // Deflate's longest match is 258 bytes, so the pieces of 259 go one past it; the others run
    // from 1 to 13.
    for (int i = 0; i < 300; ++i) runs.insert(runs.end(), static_cast<std::size_t>(i % 7 == 0 ? 259 : i % 13 + 1),
                                              static_cast<std::uint8_t>(i % 3 == 0 ? 0xFF : 0));
    // The inputs of 0 to 3 bytes sit around deflate's shortest match, which is 3.
    for (const Bytes& data : {Bytes{}, Bytes{42}, Bytes{1, 2}, Bytes{7, 7, 7}, Bytes(100000, 0), noise, farRepeat,
                              beyondWindow, text, runs}) {
        const Bytes packed = zlibCompress(data);
        EXPECT_EQ(inflate(packed, data.size()), data) << data.size() << " bytes";
    }
    // A page of one-bit pixels is mostly runs: it must come out far smaller;
    // and what repeats from far back costs next to nothing.
    EXPECT_LT(zlibCompress(Bytes(16384, 0)).size(), 200u);
    // Repeating 20000 bytes takes at least 78 matches of up to 258 bytes, so 1000 bytes on top is
    // ample room but far below storing the copy again.
    EXPECT_LT(zlibCompress(farRepeat).size(), zlibCompress(Bytes(noise.begin(), noise.begin() + 20000)).size() + 1000);
}

// Decodes through libpng's simplified interface. The format is set between the two read calls
// because it fixes both the conversion to three bytes a pixel and the size that PNG_IMAGE_SIZE
// gives.
Bytes rgbOf(const Bytes& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    image.format = PNG_FORMAT_RGB;
    Bytes rgb(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    png_image_free(&image);
    return rgb;
}

struct Chunk {
    std::string type;
    Bytes data;
};

std::vector<Chunk> chunksOf(const Bytes& png) {
    std::vector<Chunk> chunks;
    // Skips the 8-byte signature. A chunk takes at least 12 bytes: 4 each for length, type and
    // checksum, with the data between the last two.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = (std::size_t{png[at]} << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
        Chunk c{std::string(png.begin() + at + 4, png.begin() + at + 8),
                Bytes(png.begin() + at + 8, png.begin() + at + 8 + length)};
        // The checksum covers type and data but not the length, so it starts 4 bytes in and runs
        // over 4 bytes more than the data.
        const uLong crc = crc32(0, png.data() + at + 4, static_cast<uInt>(length + 4));
        const std::size_t end = at + 8 + length;
        EXPECT_EQ(crc, (uLong{png[end]} << 24) | (png[end + 1] << 16) | (png[end + 2] << 8) | png[end + 3]) << c.type;
        chunks.push_back(std::move(c));
        at = end + 4;
    }
    return chunks;
}

// The same chunks in the same order; the image data the same once inflated
// (`rawSize` bytes), or, where the PNG library filters the rows, the same
// pixels once decoded.
void expectSamePng(const Bytes& made, const Bytes& expected, std::size_t rawSize, bool filtered = false) {
    const auto a = chunksOf(made), b = chunksOf(expected);
    // A fatal check, so that b[i] below stays within range.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].type, b[i].type) << i;
        if (a[i].type != "IDAT") {
            EXPECT_EQ(a[i].data, b[i].data) << a[i].type;
        } else if (!filtered) {
            EXPECT_EQ(inflate(a[i].data, rawSize), inflate(b[i].data, rawSize));
        }
    }
    if (filtered) {
        EXPECT_EQ(rgbOf(made), rgbOf(expected));
    }
}

Canvas sampleCanvas() {
    Canvas canvas;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if ((x / 5 + y / 3) % 4 == 0 || x == y) canvas.setPixel(x, y, true);
    return canvas;
}

TEST(PagePngs, APictureAsPngIsTheConvertersPng) {
    const Canvas canvas = sampleCanvas();
    const PictureFileBytes file = pictureFileBytes(canvas);
    for (Rgb colour : {Rgb{0xFF, 0xFF, 0xFF}, Rgb{0x55, 0xFF, 0x55}}) {
        const Bytes made = picturePng(file, colour);
        // Each raw row is one filter byte followed by the pixels packed eight to a byte.
        expectSamePng(made, encodeOneBitPng(pageRows(canvas, kPageHeight), colour, kPagePixelShape),
                      (kPageWidth / 8 + 1) * kPageHeight);
        const DecodedPng back = decodePng(made);
        ASSERT_EQ(back.grey.width, kPageWidth);
        EXPECT_EQ(back.shape.width, 5);
        EXPECT_EQ(back.shape.height, 12);
        // At (7, 0) the pattern gives 1 + 0, so the pixel is dark; at (3, 3) it gives 0 + 1 and
        // only the diagonal lights it. One of each shows that the decoded grey is not inverted.
        EXPECT_EQ(back.grey.at(7, 0) > 0, canvas.pixel(7, 0));
        EXPECT_EQ(back.grey.at(3, 3) > 0, canvas.pixel(3, 3));
    }
    EXPECT_THROW(picturePng(Bytes{1, 2, 3}, Rgb{}), std::exception);
}

Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PagePngs, TheScreenAsPngIsTheReplaysScreenDump) {
    DisplayState graphics;
    graphics.mode = ScreenMode::Graphics;
    graphics.canvas = sampleCanvas();
    graphics.colourSelect = 0x0A;
    DisplayState text;
    text.text.border = 4;
    text.text.at(3, 7) = TextCell{'D', 0x1E};
    text.printRow = 5;
    text.printCol = 2;
    const auto path = std::filesystem::temp_directory_path() / "dotsmith-page-png-test.png";
    // Both displays are written to the same path in turn, so each file must be read back before
    // the next is written.
    for (const DisplayState* display : {&graphics, &text}) {
        ASSERT_TRUE(writeScreenPng(path.string(), *display));
        // Compared by pixel, since filtered rows inflate to other bytes for the same picture.
        expectSamePng(screenPng(*display), fileBytes(path), (kPageWidth * 3 + 1) * kPageHeight, true);
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace ds
