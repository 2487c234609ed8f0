#pragma once

#include <string_view>

#include "raster/DisplayState.h"

namespace ds {

// Entry point for fuzzing the command interpreter with arbitrary bytes.
// Bytes 0-3 give the pen (x, y as 16-bit words, low byte first), byte 4 the
// scale, byte 5 the angle, byte 6 the colour, byte 7 the length n of a
// program-built string that follows; the rest is file text. The program
// string runs with references to an integer (slot 0), a double (slot 1),
// the file text (slot 2) and itself (slot 3). Errors the interpreter raises
// on bad input are swallowed; anything else escapes. Runs on the graphics page.
void fuzzDrawCommands(std::string_view input, DisplayState& display);

}  // namespace ds
