#pragma once

#include <array>
#include <cstdint>

#include "display/Point.h"

namespace ds {

inline constexpr int kPatternWords = 4000;

struct PatternState {
    Point patternStart{0, 0};
    // The last captured or loaded pattern, as an image array of 4000 words.
    std::array<std::uint16_t, kPatternWords> patternImage{};
};

}  // namespace ds
