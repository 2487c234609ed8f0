#pragma once

#include <string>

#include "editor/StatusRow.h"
#include "raster/DisplayState.h"

namespace ds::testing {

// The characters last printed on text row `row` of the graphics screen,
// blanks for empty cells.
inline std::string graphicsRowOf(const DisplayState& d, int row) {
    std::string s;
    for (int col = 0; col < kTextColumns; ++col) {
        const auto ch = d.graphicsChars[(row - 1) * kTextColumns + col];
        s += ch == 0 ? ' ' : static_cast<char>(ch);
    }
    return s;
}

inline std::string statusRowOf(const DisplayState& d) { return graphicsRowOf(d, kStatusRow); }

}  // namespace ds::testing
