#pragma once

#include <array>
#include <cstdint>

namespace ds {

using GlyphBitmap = std::array<std::uint8_t, 8>;  // 8 rows, leftmost pixel in bit 0x80

// The adapter's 8 x 8 character set (code page 437), used on both screens.
const GlyphBitmap& glyphBitmap(std::uint8_t code);

}  // namespace ds
