#pragma once

#include <cstdint>
#include <span>

#include "raster/DisplayState.h"

namespace ds {

enum class StampAction { Pset, Preset, And, Or, Xor };

// ImageArray: little-endian 16-bit words. Word 0 the width in bits (pixels),
// word 1 the height, then the rows top first, each ceil(width / 8) bytes,
// leftmost pixel in the most significant bit; byte k of the data is the low
// (k even) or high (k odd) byte of word 2 + k / 2.
inline constexpr int kImageHeaderBytes = 4;
inline constexpr int imageRowBytes(int width) { return (width + 7) / 8; }

// Copies the rectangle between two corners (any order, both inclusive) into
// the array and sets LastPoint to (x2, y2). Error 5 on the text screen, for a
// corner off the page, or when the rectangle needs more bytes than the array
// holds; the array is then unchanged.
void captureImage(DisplayState& d, int x1, int y1, int x2, int y2, std::span<std::uint16_t> array);

// Stamps an array with its top-left corner at (x, y) and sets LastPoint to
// (x, y). Error 5, with the page unchanged, on the text screen, when the image
// would leave the page, or when the array is shorter than its header says.
// An image of width or height 0 changes nothing.
void stampImage(DisplayState& d, int x, int y, std::span<const std::uint16_t> array, StampAction action);

}  // namespace ds
