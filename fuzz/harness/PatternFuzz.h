#pragma once

#include <span>

#include "raster/DisplayState.h"

namespace ds {

// Entry point for fuzzing the stamp with arbitrary pattern data. Bytes 0-3
// give the position (x, y as 16-bit words, low byte first), byte 4 the
// action; the rest is a pattern file, of which the PatternImage takes the
// first 8000 bytes, zero beyond its end, as a load does. The refusal of a
// pattern that cannot be drawn is swallowed; anything else escapes. Runs on
// the graphics page.
void fuzzPatternStamp(std::span<const std::uint8_t> input, DisplayState& display);

}  // namespace ds
