#pragma once

#include "base/Point.h"

namespace ds {

// The block Ctrl-F9 inverts: columns left ... left + columnSpan and rows
// top ... top + rowSpan, both ends included.
struct MarkedBlock {
    int left = 0;
    int top = 0;
    int columnSpan = 0;
    int rowSpan = 0;
    friend bool operator==(const MarkedBlock&, const MarkedBlock&) = default;
};

// State of the drawing tools that lives for the whole run.
struct ToolsState {
    Point blockStart{0, 0};
    MarkedBlock markedBlock;
    // The colour the dot-by-dot trail sets; reset to 0 on every entry.
    int dotColour = 0;
};

}  // namespace ds
