#pragma once

#include <array>
#include <cstdint>

namespace ds {

inline constexpr int kPatternWords = 4000;
inline constexpr int kPatternBytes = 2 * kPatternWords;

// An image array of 4000 words: width, height, then the packed rows and
// whatever earlier captures and loads left behind them.
using PatternImage = std::array<std::uint16_t, kPatternWords>;

struct PatternState {
    // The last captured or loaded pattern; all zero (0 x 0) at start.
    PatternImage patternImage{};
};

}  // namespace ds
