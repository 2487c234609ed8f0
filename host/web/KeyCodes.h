#pragma once

#include <optional>
#include <string_view>

#include "host/KeyMapping.h"

namespace ds {

// The key at the place a browser's KeyboardEvent.code names ("KeyA",
// "Numpad7", "F10"); nullopt for names of keys the PC keyboard lacked.
std::optional<PhysicalKey> physicalKeyOfCode(std::string_view code);

}  // namespace ds
