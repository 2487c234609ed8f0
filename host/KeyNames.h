#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Key.h"

namespace ds {

// The key a script name stands for ("F1", "Ctrl-Left", "alt-q", "Chr-65"...),
// compared without regard to case.
std::optional<KeyEvent> keyForName(std::string_view name);

// The one script token that reads back as `key`: its name, a character in
// quotes, or Chr-N for a character that has neither; nullopt for an
// extended code that no key gives.
std::optional<std::string> tokenForKey(KeyEvent key);

}  // namespace ds
