#pragma once

#include <optional>
#include <string_view>

#include "base/Key.h"

namespace ds {

// The key a script name stands for ("F1", "Ctrl-Left", "alt-q", "Chr-65"...),
// compared without regard to case.
std::optional<KeyEvent> keyForName(std::string_view name);

}  // namespace ds
