#pragma once

#include <optional>

#include "raster/DisplayState.h"

namespace ds {

// Raster primitives on the graphics page. Each raises error 5 on the text
// screen. A colour not given is lit, except for resetPixel (black).
// LastPoint keeps the point exactly as passed, never clamped.

// LastPoint := (x, y); an off-page point draws nothing.
void setPixel(DisplayState& d, int x, int y, std::optional<int> colour = std::nullopt);
void resetPixel(DisplayState& d, int x, int y, std::optional<int> colour = std::nullopt);
// 0, 1, or -1 off the page; LastPoint unchanged.
int readPixel(const DisplayState& d, int x, int y);

// Both ends clamped to the page, stepping from the first towards the second,
// so the two directions of a line may light different pixels. LastPoint := (x2, y2).
void drawLine(DisplayState& d, int x1, int y1, int x2, int y2, std::optional<int> colour = std::nullopt);
void drawBox(DisplayState& d, int x1, int y1, int x2, int y2, std::optional<int> colour = std::nullopt);
void fillBox(DisplayState& d, int x1, int y1, int x2, int y2, std::optional<int> colour = std::nullopt);

// Angles in radians (0 = east, counter-clockwise); a negative angle also draws
// the radius line to that end. Error 5 for an angle beyond 2 pi or a negative
// radius, error 6 for a centre or radius outside 16 bits. LastPoint := centre.
void drawCircle(DisplayState& d, int cx, int cy, int radius, std::optional<int> colour = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> stop = std::nullopt,
                std::optional<double> aspect = std::nullopt);

// Paints the 4-connected region of non-border pixels around (x, y), start
// clamped to the page; no border given means the paint colour. Its queue holds every
// run a page can have, so it never runs out. LastPoint := (x, y).
void floodFill(DisplayState& d, int x, int y, int paint, std::optional<int> border = std::nullopt);

}  // namespace ds
