#pragma once

#include <string>

#include "raster/DisplayState.h"

namespace ds {

// The screen as 25 lines of 80 characters in UTF-8, each ending in "\n": the
// TextScreen's cells, or on the graphics screen the character last printed in
// each cell (a blank where the cell was blanked since).
std::string textDump(const DisplayState& display);

}  // namespace ds
