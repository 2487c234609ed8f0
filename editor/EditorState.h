#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Key.h"
#include "base/Point.h"
#include "editor/FilesState.h"
#include "editor/HelpState.h"
#include "editor/LetteringState.h"
#include "editor/PatternState.h"
#include "editor/ToolsState.h"

namespace ds {

// The editor's shared state: set at start-up, alive for the whole run.
struct EditorState {
    Point cursor{0, 0};
    int stepSize = 1;
    Point anchor{0, 0};
    int foregroundColour = 15;
    int scanCode = 0;
    std::string statusLegend;
    std::array<std::uint16_t, 3> cursorDot{1, 1, 0x0080};
    // Where the CursorDot stands inverted on the page, if it does: an odd
    // number of toggles there since the page last lost it. What the page
    // holds beside it is the drawing.
    std::optional<Point> dotShownAt;

    ToolsState tools;
    PatternState patterns;
    LetteringState lettering;
    FilesState files;
    HelpState help;
};

}  // namespace ds
