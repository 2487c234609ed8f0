#pragma once

#include <cstdint>

#include "editor/Editor.h"

namespace ds {

using Tool = Resume (*)(Editor&);

struct Binding {
    std::uint8_t scanCode;
    Tool tool;
};

// The tool bound to a ScanCode: the first table (function, cursor and
// Ctrl-function keys) is searched before the second (Alt-letter keys).
// nullptr for an unbound code.
Tool findTool(std::uint8_t scanCode);

}  // namespace ds
