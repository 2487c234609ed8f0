#pragma once

#include <string>
#include <vector>

#include "base/Key.h"

namespace ds::soak {

// The key script that presses these keys, names the replay understands,
// a few to a line.
std::string keyScriptText(const std::vector<KeyEvent>& keys);

}  // namespace ds::soak
