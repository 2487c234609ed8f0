#pragma once

#include <cstdio>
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

// What ShowCoordinates prints at the right of the StatusRow.
inline std::string coordinatesText(int x, int y, int step = 1) {
    char text[16];
    std::snprintf(text, sizeof text, "X%3d Y%3d |%2d", x, y, step);
    return text;
}
inline std::string coordinatesText(Point at, int step = 1) { return coordinatesText(at.x, at.y, step); }

}  // namespace ds::testing
