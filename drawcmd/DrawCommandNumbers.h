#pragma once

#include <optional>

#include "drawcmd/DrawCommandReader.h"
#include "drawcmd/DrawCommandVariables.h"

namespace ds {

// Counts and coordinates are 16-bit integers: values above 32767 wrap.
inline int wrap16(long v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

// Reads a number whose first character, `first`, has just been read: signs
// ("+" ignored, each "-" negates), then decimal digits or "=" and a variable
// reference. Any other character gives 0 and is left for the next command.
// `variables` is null for text that may not use references.
int readNumber(DrawCommandReader& reader, int first, const DrawCommandVariables* variables);

// The argument of a command letter: nothing (a letter or the end follows,
// which is left unread), or a number read with readNumber.
std::optional<int> readArgument(DrawCommandReader& reader, const DrawCommandVariables* variables);

// The reference bytes after X or "=" resolved through the table; refused
// with error 5 when references are not allowed here.
std::string_view takeReference(DrawCommandReader& reader, const DrawCommandVariables* variables);

}  // namespace ds
