#pragma once

#include <string_view>

#include "drawcmd/DrawCommandState.h"
#include "drawcmd/DrawCommandVariables.h"
#include "raster/DisplayState.h"

namespace ds {

// Interprets a drawing-command string from the pen at LastPoint, drawing on
// the graphics page. Raises error 5 or 13 on a bad command (and 6 for a
// referenced number out of range); what was drawn before it stays, and the
// pen, colour, scale and angle keep the values they had reached.
//
// This form is for text from outside: any reference ("=" or X) in it is
// refused with error 5.
void executeDrawCommands(DisplayState& display, DrawCommandState& pen, std::string_view text);

// A string the program built, whose references name entries of `variables`.
// Strings reached through X run with the rights their binding gave them; a
// string that would run itself again while it is still running (directly
// or through others) is stopped with error 5.
void executeDrawCommands(DisplayState& display, DrawCommandState& pen, std::string_view program,
                         const DrawCommandVariables& variables);

}  // namespace ds
