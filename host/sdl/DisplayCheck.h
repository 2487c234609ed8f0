#pragma once

#include <optional>
#include <string>

namespace ds {

// What keeps a window from being shown here (no display server, or only
// drivers that draw into memory), or nothing when a window can be shown.
// It is asked before anything is made, so that a machine without a
// display gets one line of the program's own and nothing else.
std::optional<std::string> missingDisplay();

}  // namespace ds
