#pragma once

#include <cstdint>
#include <span>

#include "display/DisplayState.h"

namespace ds {

enum class StampAction { Pset, Preset, And, Or, Xor };

// Copies the rectangle between two corners into an array of 16-bit words
// (width in bits, height, packed rows). Error 5 when it does not fit.
void captureImage(const DisplayState& d, int x1, int y1, int x2, int y2,
                  std::span<std::uint16_t> array);
// Stamps an array with its top-left corner at (x, y). Error 5 when it leaves
// the page; never reads outside the array.
void stampImage(DisplayState& d, int x, int y, std::span<const std::uint16_t> array,
                StampAction action);

}  // namespace ds
