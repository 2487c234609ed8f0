#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "text/TextScreen.h"

namespace ds {

inline constexpr int kScreenStashBytes = 16000;

// The help viewer and the ScreenStash that keeps the drawing meanwhile.
struct HelpState {
    // The page shown last (1-10); paging changes it.
    int page = 1;
    std::vector<unsigned char> screenStash = std::vector<unsigned char>(kScreenStashBytes);
    // The characters printed on the graphics page, kept with the stash so
    // that the screen reports read the same after a help visit.
    std::array<std::uint8_t, kTextColumns * kTextRows> stashedChars{};
    // True while the drawing lives in the stash (the help screen is shown).
    bool drawingStashed = false;
};

}  // namespace ds
