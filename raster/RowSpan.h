#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "raster/Canvas.h"

// Writing runs of pixels that lie in one row of the Canvas, one
// read-modify-write per byte or per 64-bit word they share.
namespace ds::raster {

template <bool Lit>
inline void plotAt(std::uint8_t* row, std::ptrdiff_t x) {
    applyMask<Lit>(row[x >> 3], Canvas::bitMask(static_cast<int>(x & 7)));
}

// Pixels xl..xr (0 <= xl <= xr <= 639) of the row starting at `row`. Up to
// 57 pixels take one 64-bit word that stays inside the row; longer runs fill
// their whole bytes at once.
template <bool Lit>
inline void plotRowSpan(std::uint8_t* row, int xl, int xr) {
    const int w = std::min(xl >> 3, kBytesPerRow - 8);
    const int from = xl - 8 * w, to = xr - 8 * w;
    if (to < 64) {
        // Bit 63 is the leftmost pixel of the word.
        std::uint64_t m = (~0ull >> from) & (~0ull << (63 - to));
        if constexpr (std::endian::native == std::endian::little) m = __builtin_bswap64(m);
        std::uint64_t v;
        std::memcpy(&v, row + w, 8);
        if constexpr (Lit)
            v |= m;
        else
            v &= ~m;
        std::memcpy(row + w, &v, 8);
        return;
    }
    const int first = xl >> 3, last = xr >> 3;
    applyMask<Lit>(row[first], static_cast<std::uint8_t>(0xFFu >> (xl & 7)));
    std::memset(row + first + 1, Lit ? 0xFF : 0x00, last - first - 1);
    applyMask<Lit>(row[last], static_cast<std::uint8_t>(0xFFu << (7 - (xr & 7))));
}

// The same in a colour chosen at run time.
inline void plotRowSpan(std::uint8_t* row, int xl, int xr, bool lit) {
    if (lit)
        plotRowSpan<true>(row, xl, xr);
    else
        plotRowSpan<false>(row, xl, xr);
}

namespace detail {

// Masks of 64-bit words in memory order: bit 63 of the word as a number is
// its leftmost pixel, the top bit of its first byte.
constexpr std::uint64_t inMemoryOrder(std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::big) return v;
    std::uint64_t r = 0;
    for (int i = 0; i < 8; ++i) r |= ((v >> (8 * i)) & 0xFF) << (56 - 8 * i);
    return r;
}

struct WordMasks {
    std::uint64_t from[64];  // pixels i .. 63 of the word
    std::uint64_t to[64];    // pixels 0 .. i
};

constexpr WordMasks kWordMasks = [] {
    WordMasks m{};
    for (int i = 0; i < 64; ++i) {
        m.from[i] = inMemoryOrder(~0ull >> i);
        m.to[i] = inMemoryOrder(~0ull << (63 - i));
    }
    return m;
}();

}  // namespace detail

// The last pixel of a row whose byte can start a 64-bit word inside the row.
inline constexpr int kLastWordStart = 8 * (kBytesPerRow - 8) + 7;

// Pixels xl .. xl + length - 1 (on the page, length 1 to 57) of a row: one
// 64-bit word that stays inside the row. `Anywhere`: xl may lie beyond
// kLastWordStart, where the word starts further left than xl's byte.
template <bool Lit, bool Anywhere = true>
inline void plotShortSpan(std::uint8_t* row, std::ptrdiff_t xl, std::ptrdiff_t length) {
    // Pointer-sized, so that no index needs widening.
    const std::ptrdiff_t w = Anywhere ? std::min<std::ptrdiff_t>(xl >> 3, kBytesPerRow - 8) : xl >> 3;
    const std::ptrdiff_t from = xl - 8 * w;
    const std::uint64_t m = detail::kWordMasks.from[from] & detail::kWordMasks.to[from + length - 1];
    std::uint64_t v;
    std::memcpy(&v, row + w, 8);
    if constexpr (Lit)
        v |= m;
    else
        v &= ~m;
    std::memcpy(row + w, &v, 8);
}

// The same for a run that may reach off the page: only its on-page pixels.
template <bool Lit>
inline void plotClippedSpan(std::uint8_t* page, int y, int xl, int xr) {
    if (y < 0 || y >= kPageHeight) return;
    xl = std::max(xl, 0);
    xr = std::min(xr, kPageWidth - 1);
    if (xl <= xr) plotRowSpan<Lit>(page + Canvas::rowOffset(y), xl, xr);
}

}  // namespace ds::raster
