// The PNG encoder without libpng (the web page's) against libpng's: the same
// chunks and pixels for every picture the programs make.
#include "codecs/png/PlainPngEncoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <string>

#include "codecs/png/Deflate.h"
#include "host/ScreenPng.h"
#include "support/FileTestDrive.h"
#include "support/PngFile.h"

namespace ds::testing {
namespace {

Bytes inflated(const Bytes& stream, std::size_t size) {
    Bytes out(size + 1);
    uLongf length = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    out.resize(length);
    return out;
}

TEST(Deflate, ZlibReadsBackWhatWasCompressed) {
    std::mt19937 random(5);
    Bytes noise(50000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    const Bytes firstHalf(noise.begin(), noise.begin() + 20000);
    Bytes farRepeat = firstHalf;
    farRepeat.insert(farRepeat.end(), firstHalf.begin(), firstHalf.end());  // matches 20000 back
    Bytes beyondWindow(41000);  // its last 1000 bytes repeat from too far back to match
    std::copy(noise.begin(), noise.begin() + 40000, beyondWindow.begin());
    std::copy(noise.begin(), noise.begin() + 1000, beyondWindow.begin() + 40000);
    Bytes text;
    for (int i = 0; i < 500; ++i) {
        const std::string line = "line " + std::to_string(i * 37 % 101) + " of the help page\n";
        text.insert(text.end(), line.begin(), line.end());
    }
    Bytes runs;
    for (int i = 0; i < 300; ++i)
        runs.insert(runs.end(), static_cast<std::size_t>(i % 7 == 0 ? 259 : i % 13 + 1),
                    static_cast<std::uint8_t>(i % 3 == 0 ? 0xFF : 0));
    for (const Bytes& data : {Bytes{}, Bytes{42}, Bytes{1, 2}, Bytes{7, 7, 7}, Bytes(100000, 0), noise, farRepeat,
                              beyondWindow, text, runs})
        EXPECT_EQ(inflated(zlibCompress(data), data.size()), data) << data.size() << " bytes";
    // A page of one-bit pixels is mostly runs and must come out far smaller;
    // what repeats from far back costs next to nothing.
    EXPECT_LT(zlibCompress(Bytes(16384, 0)).size(), 200u);
    EXPECT_LT(zlibCompress(farRepeat).size(), zlibCompress(firstHalf).size() + 1000);
}

struct Chunk {
    std::string type;
    Bytes data;
};

// The chunks of a PNG, its image data as one IDAT however many hold it.
std::vector<Chunk> chunksOf(const Bytes& png) {
    std::vector<Chunk> chunks;
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
    const auto big32 = [&](std::size_t at) {
        return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) | (std::uint32_t{png[at + 2]} << 8) |
               png[at + 3];
    };
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = big32(at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        EXPECT_EQ(crc32(0, png.data() + at + 4, static_cast<uInt>(length + 4)), big32(at + 8 + length)) << type;
        if (type != "IDAT" || chunks.empty() || chunks.back().type != "IDAT") chunks.push_back({type, {}});
        chunks.back().data.insert(chunks.back().data.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += length + 12;
    }
    return chunks;
}

// libpng leaves rows of a palette unfiltered, so there even the image data
// is the same once inflated; RGB rows it filters, so those are compared
// decoded.
void expectSamePng(const Bytes& plain, const Bytes& libpng, const PngPicture& p) {
    const auto a = chunksOf(plain), b = chunksOf(libpng);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].type, b[i].type) << i;
        if (a[i].type != "IDAT") {
            EXPECT_EQ(a[i].data, b[i].data) << a[i].type;
        } else if (p.pixels == PngPixels::Palette) {
            const std::size_t raw = (p.rowBytes() + 1) * static_cast<std::size_t>(p.height);
            EXPECT_EQ(inflated(a[i].data, raw), inflated(b[i].data, raw));
        }
    }
    TempDrive dir;
    dir.write("plain.png", plain);
    dir.write("libpng.png", libpng);
    const PngFile x = readPngFile(dir.path("plain.png").string()), y = readPngFile(dir.path("libpng.png").string());
    ASSERT_TRUE(x.ok && y.ok);
    EXPECT_EQ(x.rgb, y.rgb);
}

DisplayState screenOfText() {
    DisplayState d;
    d.text.border = 0x04;
    d.text.at(1, 1) = TextCell{'A', 0x1E};
    d.text.at(12, 40) = TextCell{0xDB, 0x0C};
    d.printRow = 5;
    return d;
}

DisplayState screenOfGraphics() {
    DisplayState d;
    d.mode = ScreenMode::Graphics;
    d.colourSelect = 0x0A;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if ((x / 5 + y / 3) % 4 == 0 || x == y) d.canvas.setPixel(x, y, true);
    return d;
}

// A picture as the converter makes one: 1 bit, the page pixels' shape.
PngPicture oneBitPicture() {
    PngPicture p;
    p.width = 37;
    p.height = 9;
    p.pixels = PngPixels::Palette;
    p.bitDepth = 1;
    p.palette = {Rgb{0, 0, 0}, Rgb{0x55, 0xFF, 0x55}};
    p.pixelShape = kPagePixelShape;
    p.rows.assign(p.rowBytes() * 9, 0);
    for (std::size_t i = 0; i < p.rows.size(); ++i) p.rows[i] = static_cast<std::uint8_t>(i * 29 + 3);
    return p;
}

TEST(PlainPngEncoder, MakesLibpngsChunksAndPixels) {
    const std::pair<const char*, PngPicture> cases[] = {
        {"the text screen at 640 x 200", screenPicture(screenOfText(), ScreenShape::Stored)},
        {"the text screen at 4:3", screenPicture(screenOfText(), ScreenShape::Shown)},
        {"the graphics page at 640 x 200", screenPicture(screenOfGraphics(), ScreenShape::Stored)},
        {"the graphics page at 4:3", screenPicture(screenOfGraphics(), ScreenShape::Shown)},
        {"a one-bit picture", oneBitPicture()},
    };
    for (const auto& [what, picture] : cases) {
        SCOPED_TRACE(what);
        const auto plain = encodePlainPng(picture), libpng = encodePng(picture);
        ASSERT_TRUE(plain && libpng);
        expectSamePng(*plain, *libpng, picture);
    }
    PngPicture spoilt = oneBitPicture();
    spoilt.rows.pop_back();
    EXPECT_FALSE(encodePlainPng(spoilt));
}

}  // namespace
}  // namespace ds::testing
