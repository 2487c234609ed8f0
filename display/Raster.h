#pragma once

#include <optional>

#include "display/DisplayState.h"

namespace ds {

// Raster primitives on the graphics page. Each raises error 5 on the text
// screen and sets LastPoint as documented. Colour -1 means "not given".
void setPixel(DisplayState& d, int x, int y, int colour = -1);
void resetPixel(DisplayState& d, int x, int y, int colour = -1);
int readPixel(const DisplayState& d, int x, int y);  // 0, 1, or -1 off the page
void drawLine(DisplayState& d, int x1, int y1, int x2, int y2, int colour = -1);
void drawBox(DisplayState& d, int x1, int y1, int x2, int y2, int colour = -1);
void fillBox(DisplayState& d, int x1, int y1, int x2, int y2, int colour = -1);
void drawCircle(DisplayState& d, int cx, int cy, int radius, int colour = -1,
                std::optional<double> start = std::nullopt,
                std::optional<double> stop = std::nullopt,
                std::optional<double> aspect = std::nullopt);
void floodFill(DisplayState& d, int x, int y, int paint, int border);

}  // namespace ds
