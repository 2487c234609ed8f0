#pragma once

#include <array>
#include <cstdint>

namespace ds {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

struct TextCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
};

// The 80 x 25 colour text screen and its border.
struct TextScreen {
    std::array<TextCell, kTextColumns * kTextRows> cells{};
    std::uint8_t border = 0;

    TextCell& at(int row, int col) { return cells[(row - 1) * kTextColumns + (col - 1)]; }
    const TextCell& at(int row, int col) const { return cells[(row - 1) * kTextColumns + (col - 1)]; }
};

}  // namespace ds
