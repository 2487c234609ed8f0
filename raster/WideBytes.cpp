#include "raster/WideBytes.h"

#include <cstring>

#include "raster/Canvas.h"
#include "raster/VectorWidths.h"

namespace ds::raster {

namespace {

// 64 bytes as one value; the compiler splits it for narrower units.
typedef std::uint8_t Block __attribute__((vector_size(64)));

// Inlined into each version, so that each gets its own width.
inline void invertRange(std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + sizeof(Block) <= n; i += sizeof(Block)) {
        Block b;
        std::memcpy(&b, p + i, sizeof b);
        b = ~b;
        std::memcpy(p + i, &b, sizeof b);
    }
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        w = ~w;
        std::memcpy(p + i, &w, 8);
    }
    for (; i < n; ++i) p[i] = static_cast<std::uint8_t>(~p[i]);
}

}  // namespace

DOTSMITH_EACH_VECTOR_WIDTH void invertBytes(std::uint8_t* p, std::size_t n) { invertRange(p, n); }

DOTSMITH_EACH_VECTOR_WIDTH void invertRows(std::uint8_t* row, int rows, int first, int last, std::uint8_t headMask,
                                           std::uint8_t tailMask) {
    if (first == last) {
        const auto m = static_cast<std::uint8_t>(headMask & tailMask);
        for (int i = 0; i < rows; ++i, row += kBytesPerRow) row[first] ^= m;
        return;
    }
    if (first == 0 && last == kBytesPerRow - 1 && headMask == 0xFF && tailMask == 0xFF) {
        // Whole rows of one bank follow one another.
        invertRange(row, static_cast<std::size_t>(rows) * kBytesPerRow);
        return;
    }
    for (int i = 0; i < rows; ++i, row += kBytesPerRow) {
        row[first] ^= headMask;
        invertRange(row + first + 1, static_cast<std::size_t>(last - first - 1));
        row[last] ^= tailMask;
    }
}

}  // namespace ds::raster
