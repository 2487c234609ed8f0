#pragma once

#include "editor/ToolsState.h"
#include "raster/DisplayState.h"

namespace ds {

inline constexpr int kDrawingAreaRows = 192;

// The block between BlockStart and a second corner, whichever corner is which.
MarkedBlock markedBlockOf(Point blockStart, Point second);

// Inverts rows 0-191; the StatusRow is left alone. Error 5 on the text screen.
void invertDrawingArea(DisplayState& d);

// Inverts the block's pixels (the part on the page). Error 5 on the text screen.
void invertBlock(DisplayState& d, const MarkedBlock& block);

}  // namespace ds
