#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace ds {

inline constexpr int kCanvasBytes = 16384;
inline constexpr int kPageWidth = 640;
inline constexpr int kPageHeight = 200;
inline constexpr int kBytesPerRow = 80;
// Even rows fill the first bank, odd rows the second; each bank ends with
// 192 bytes that are never displayed.
inline constexpr int kBankSize = 8192;
inline constexpr int kDisplayedBankBytes = 8000;

// How wide a pixel is to how high.
struct PixelAspect {
    int width = 1, height = 1;
};
// A page pixel on the old monitor: 5 wide to 12 high, so that the page
// (640 x 5 to 200 x 12) fills its 4:3 screen. As whole numbers they are also
// the smallest blocks of square pixels that show the page at that shape.
inline constexpr PixelAspect kPagePixelShape{5, 12};

namespace raster {

// Sets (Lit) or clears the pixels of mask m in byte b.
template <bool Lit>
inline void applyMask(std::uint8_t& b, std::uint8_t m) {
    if constexpr (Lit)
        b = static_cast<std::uint8_t>(b | m);
    else
        b = static_cast<std::uint8_t>(b & ~m);
}

}  // namespace raster

// The graphics page: 640 x 200 pixels, one bit each, interleaved in two banks.
struct Canvas {
    std::array<std::uint8_t, kCanvasBytes> bytes{};

    // The first byte of row y (0-199).
    static constexpr int rowOffset(int y) { return kBankSize * (y & 1) + kBytesPerRow * (y >> 1); }
    static constexpr int byteOffset(int x, int y) { return rowOffset(y) + (x >> 3); }
    static constexpr std::uint8_t bitMask(int x) { return static_cast<std::uint8_t>(0x80u >> (x & 7)); }
    static constexpr bool onPage(int x, int y) { return x >= 0 && x < kPageWidth && y >= 0 && y < kPageHeight; }

    bool pixel(int x, int y) const { return (bytes[byteOffset(x, y)] & bitMask(x)) != 0; }
    void setPixel(int x, int y, bool lit) {
        auto& b = bytes[byteOffset(x, y)];
        if (lit)
            raster::applyMask<true>(b, bitMask(x));
        else
            raster::applyMask<false>(b, bitMask(x));
    }
    void invertPixel(int x, int y) { bytes[byteOffset(x, y)] ^= bitMask(x); }

    // Blanks the 16000 displayed bytes; the hidden bytes keep their values.
    void clearDisplayed() {
        for (int bank = 0; bank < 2; ++bank) std::memset(bytes.data() + bank * kBankSize, 0, kDisplayedBankBytes);
    }
    void clearAll() { bytes.fill(0); }
};

}  // namespace ds
