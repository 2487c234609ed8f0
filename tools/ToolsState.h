#pragma once

#include "display/Point.h"

namespace ds {

// State of the drawing tools that lives for the whole run.
struct ToolsState {
    Point blockStart{0, 0};
    Point blockEnd{0, 0};
    int dotColour = 1;
};

}  // namespace ds
