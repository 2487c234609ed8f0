#pragma once

#include "support/StartupKeys.h"

namespace ds {

// The keys that take the program from its entry to the main loop. The host
// tests start their scripts with it, so that a longer way in changes one line.
inline constexpr const char* kReachMainLoop = testing::kStartupKeys;

}  // namespace ds
