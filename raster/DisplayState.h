#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Point.h"
#include "raster/Canvas.h"
#include "text/TextScreen.h"

namespace ds {

enum class ScreenMode { Text, Graphics };

// Everything a host needs to present the screen, and the text layer's state.
struct DisplayState {
    ScreenMode mode = ScreenMode::Text;
    Canvas canvas;
    TextScreen text;
    // On the graphics screen: the character last printed in each cell since
    // that cell was last blanked (0 = blank). Only for reports, never drawn.
    std::array<std::uint8_t, kTextColumns * kTextRows> graphicsChars{};

    int printRow = 1;
    int printCol = 1;
    std::uint8_t textAttr = 0x07;
    int rememberedFg = 7, rememberedBg = 0, rememberedBorder = 0;
    bool textCursorVisible = true;
    int textWidth = 80;
    bool functionKeyLineOn = true;
    std::array<std::string, 10> functionKeyStrings{};

    std::uint8_t colourSelect = 0x3F;
    Point lastPoint{320, 100};

    // Bumped by every change a host would see, so hosts redraw only when needed.
    std::uint64_t generation = 0;
    void touch() { ++generation; }
};

}  // namespace ds
