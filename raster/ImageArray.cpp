/*
 * Copies pixel rectangles between the one-bit canvas and a packed array of 16-bit words. Both
 * directions check the mode, the page bounds and the array's size before changing a pixel or an
 * array word, then walk the rows byte by byte. Capture shifts canvas bits left so that each image
 * row starts at a byte's top bit; stamping shifts them right again and merges them into the canvas
 * through masks.
 */
#include "raster/ImageArray.h"

#include <algorithm>
#include <cstdlib>

#include "raster/RasterSupport.h"

namespace ds {

namespace {

std::uint8_t dataByte(std::span<const std::uint16_t> a, int k) {
    return static_cast<std::uint8_t>(a[2 + k / 2] >> (8 * (k & 1)));
}

void setDataByte(std::span<std::uint16_t> a, int k, std::uint8_t v) {
    auto& w = a[2 + k / 2];
    w = (k & 1) ? static_cast<std::uint16_t>((w & 0x00FF) | (v << 8)) : static_cast<std::uint16_t>((w & 0xFF00) | v);
}

// The bits of a row's byte k that belong to the image (the last byte may be partial).
std::uint8_t rowByteMask(int width, int k) {
    // For width 10, byte 1 has 2 bits left: 0xFF00 >> 2 is 0x3FC0, whose low byte 0xC0 selects the
    // two leftmost pixels.
    const int bits = std::min(8, width - 8 * k);
    return static_cast<std::uint8_t>(0xFF00u >> bits);
}

// Bits outside m keep their screen value under each action; And gets this by setting them in the
// operand.
std::uint8_t combine(std::uint8_t s, std::uint8_t i, std::uint8_t m, StampAction action) {
    switch (action) {
        case StampAction::Xor: return static_cast<std::uint8_t>(s ^ (i & m));
        case StampAction::Or: return static_cast<std::uint8_t>(s | (i & m));
        case StampAction::And: return static_cast<std::uint8_t>(s & (i | ~m));
        case StampAction::Pset: return static_cast<std::uint8_t>((s & ~m) | (i & m));
        case StampAction::Preset: return static_cast<std::uint8_t>((s & ~m) | (~i & m));
    }
    return s;
}

void stampPixel(Canvas& c, int x, int y, bool imageBit, StampAction action) {
    auto& b = c.bytes[Canvas::byteOffset(x, y)];
    b = combine(b, imageBit ? 0xFF : 0x00, Canvas::bitMask(x), action);
}

}  // namespace

void captureImage(DisplayState& d, int x1, int y1, int x2, int y2, std::span<std::uint16_t> array) {
    raster::requireGraphics(d);
    if (!Canvas::onPage(x1, y1) || !Canvas::onPage(x2, y2)) throw ProgramError(kIllegalFunctionCall);
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
    const int rowBytes = imageRowBytes(width);
    if (static_cast<long>(rowBytes) * height + kImageHeaderBytes > static_cast<long>(array.size()) * 2)
        throw ProgramError(kIllegalFunctionCall);

    array[0] = static_cast<std::uint16_t>(width);
    array[1] = static_cast<std::uint16_t>(height);
    const int shift = left & 7;
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* row = d.canvas.bytes.data() + Canvas::rowOffset(top + r);
        for (int k = 0; k < rowBytes; ++k) {
            const int b = (left >> 3) + k;
            // With left = 13 the shift is 5: the low 3 bits of row[1] move to the top of the byte
            // and row[2] >> 3 fills the other 5.
            unsigned v = static_cast<unsigned>(row[b]) << shift;
            if (shift != 0 && b + 1 < kBytesPerRow) v |= row[b + 1] >> (8 - shift);
            setDataByte(array, r * rowBytes + k, static_cast<std::uint8_t>(v & rowByteMask(width, k)));
        }
    }
    d.lastPoint = {x2, y2};
}

void stampImage(DisplayState& d, int x, int y, std::span<const std::uint16_t> array, StampAction action) {
    raster::requireGraphics(d);
    // Set before the fit and size tests, so the point moves even when one of them raises the
    // error.
    d.lastPoint = {x, y};
    if (array.size() < 2) throw ProgramError(kIllegalFunctionCall);
    const int width = array[0], height = array[1];
    // Widened so that an x near the top of int cannot overflow when the width is added.
    if (x < 0 || y < 0 || static_cast<long long>(x) + width > kPageWidth ||
        static_cast<long long>(y) + height > kPageHeight)
        throw ProgramError(kIllegalFunctionCall);
    const int rowBytes = imageRowBytes(width);
    if (static_cast<long>(rowBytes) * height > (static_cast<long>(array.size()) - 2) * 2)
        throw ProgramError(kIllegalFunctionCall);

    Canvas& c = d.canvas;
    if (width == 1 && height == 1) {  // the cursor dot: two of these per cursor move
        stampPixel(c, x, y, (array[2] & 0x80) != 0, action);
        d.touch();
        return;
    }
    const int shift = x & 7;
    for (int r = 0; r < height; ++r) {
        std::uint8_t* row = c.bytes.data() + Canvas::byteOffset(x, y + r);
        for (int k = 0; k < rowBytes; ++k) {
            const unsigned i = dataByte(array, r * rowBytes + k);
            const unsigned m = rowByteMask(width, k);
            // At x = 13 a full image byte splits into mask 0x07 here and 0xF8 in the next byte.
            // Neighbouring image bytes reach a shared canvas byte through disjoint masks, so Xor
            // never flips a pixel twice.
            row[k] =
                combine(row[k], static_cast<std::uint8_t>(i >> shift), static_cast<std::uint8_t>(m >> shift), action);
            // The part that spills into the next byte lies on the page: the
            // fit test saw the image's last column.
            const auto spillMask = static_cast<std::uint8_t>(m << (8 - shift));
            if (shift != 0 && spillMask != 0)
                row[k + 1] = combine(row[k + 1], static_cast<std::uint8_t>(i << (8 - shift)), spillMask, action);
        }
    }
    d.touch();
}

}  // namespace ds
