#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/Key.h"
#include "display/Point.h"
#include "files/FilesState.h"
#include "lettering/LetteringState.h"
#include "patterns/PatternState.h"
#include "tools/ToolsState.h"

namespace ds {

// The editor's shared state: set at start-up, alive for the whole run.
struct EditorState {
    Point cursor{0, 0};
    int stepSize = 1;
    Point anchor{0, 0};
    int foregroundColour = 15;
    KeyString keyString;
    int scanCode = 0;
    std::string statusLegend;
    std::array<std::uint16_t, 3> cursorDot{1, 1, 0x0080};

    ToolsState tools;
    PatternState patterns;
    LetteringState lettering;
    FilesState files;
};

}  // namespace ds
