#pragma once

#include <vector>

#include "base/Key.h"

namespace ds::testing {

// The keys that take the program from its entry to the main loop: any key
// at the title, Enter for DEFAULT.PIC, "N" to load nothing, Enter to keep
// the name for saving, Enter to go on, and Esc to leave help page 1 (or the
// screen that says the help file is missing). Put it before the keys of a
// script that starts in the main loop.
inline constexpr const char* kStartupKeys = "Space Enter \"N\" Enter Enter Esc\n";

// The same keys as key events, for tests that queue keys themselves.
inline std::vector<KeyEvent> startupKeyEvents() { return {{' ', 0}, {13, 0}, {'N', 0}, {13, 0}, {13, 0}, {27, 0}}; }

}  // namespace ds::testing
