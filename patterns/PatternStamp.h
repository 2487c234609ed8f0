#pragma once

#include "base/Point.h"
#include "editor/PatternState.h"
#include "raster/DisplayState.h"
#include "raster/ImageArray.h"

namespace ds {

// True when the PatternImage's header describes a rectangle that can be
// stamped with its top-left pixel at `at`: width and height 1 or more (as
// signed words), the last column and row on the page, and its rows inside
// the 8000 bytes. A loaded pattern is not checked when it is read, so this
// is where a damaged one is stopped.
bool patternFitsAt(const PatternImage& pattern, Point at);

// Stamps the PatternImage at `at`; LastPoint := at. Error 5, with the page
// unchanged, when patternFitsAt is false.
void stampPattern(DisplayState& d, Point at, const PatternImage& pattern, StampAction action);

}  // namespace ds
