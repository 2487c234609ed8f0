#pragma once

namespace ds::testing::key {

// Keys that come as characters, not as ScanCodes (those are in base/Key.h).
inline constexpr char Backspace = 8, Tab = 9, Enter = 13, Esc = 27;

}  // namespace ds::testing::key
