#pragma once

#include <cstdint>

#include "editor/Editor.h"

namespace ds {

using Tool = Resume (*)(Editor&);

// The tool bound to a ScanCode; nullptr for an unbound code.
Tool findTool(std::uint8_t scanCode);

}  // namespace ds
