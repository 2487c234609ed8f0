/*
 * Helpers for tests of the convert command: runConvert calls it in this process with string
 * streams and returns its status and both texts. Canvases become picture-file bytes through
 * pictureFile and come back through canvasOf, so a test can compare pages by pixel, or look at the
 * undisplayed bytes that a pixel comparison misses. pngFacts reads a few values of a PNG straight
 * from its chunks.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "convert/ConvertCommand.h"
#include "disk/BlockReader.h"
#include "disk/PictureImage.h"
#include "raster/Canvas.h"
#include "support/FileTestDrive.h"

namespace ds::testing {

inline std::filesystem::path convertFixture(const std::string& name) {
    return std::filesystem::path(DOTSMITH_FIXTURES_DIR) / "convert" / name;
}

struct ConvertRun {
    int status = -1;
    std::string out, err;
};

inline ConvertRun runConvert(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    ConvertRun r;
    r.status = convertCommand(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

inline Canvas canvasOf(const Bytes& pictureFile) {
    Canvas c;
    MemorySource source(pictureFile.data(), pictureFile.size());
    readPicture(source, c);
    return c;
}

// Checks the end of both banks, from kDisplayedBankBytes up to kBankSize, which no displayed row
// uses.
inline bool hiddenBytesZero(const Canvas& c) {
    for (int bank = 0; bank < 2; ++bank)
        for (int i = kDisplayedBankBytes; i < kBankSize; ++i)
            if (c.bytes[bank * kBankSize + i] != 0) return false;
    return true;
}

// The page's rows first..last-1 lit as in `a` and `b` alike.
inline bool sameRows(const Canvas& a, const Canvas& b, int first = 0, int last = kPageHeight) {
    for (int y = first; y < last; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Counts lit pixels in x0..x1-1 by y0..y1-1; the right and bottom limits are left out.
inline int litCount(const Canvas& c, int x0 = 0, int y0 = 0, int x1 = kPageWidth, int y1 = kPageHeight) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += c.pixel(x, y);
    return n;
}

// Noise everywhere, the hidden bytes included.
inline Canvas noiseCanvas(unsigned seed) {
    std::mt19937 rng(seed);
    Canvas c;
    for (auto& b : c.bytes) b = static_cast<std::uint8_t>(rng());
    return c;
}

inline Bytes pictureFile(const Canvas& c) {
    const PictureFileBytes f = pictureFileBytes(c);
    return Bytes(f.begin(), f.end());
}

// What a PNG says about itself in its header, palette and pHYs chunks.
struct PngFacts {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = -1;
    std::vector<std::uint8_t> palette;  // RGB triples
    std::uint32_t physAcross = 0, physDown = 0;
};

// Big-endian, as PNG stores its numbers: 00 00 02 80 gives 640. Needs four bytes from `at` on.
inline std::uint32_t be32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

inline PngFacts pngFacts(const Bytes& png) {
    PngFacts f;
    // Skips the 8-byte signature; from there `at` stands at a chunk's length field, with the type
    // four bytes on.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::uint32_t length = be32(png, at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        const std::size_t data = at + 8;
        if (type == "IHDR") {
            f.width = be32(png, data);
            f.height = be32(png, data + 4);
            f.bitDepth = png[data + 8];
            f.colourType = png[data + 9];
        } else if (type == "PLTE") {
            f.palette.assign(png.begin() + data, png.begin() + data + length);
        } else if (type == "pHYs") {
            f.physAcross = be32(png, data);
            f.physDown = be32(png, data + 4);
        }
        // Steps over the data and its 4-byte checksum, which is not verified. An IHDR at 8 with 13
        // data bytes has its data at 16 and the next chunk at 33.
        at = data + length + 4;
    }
    return f;
}

}  // namespace ds::testing
