#pragma once

#include <optional>

namespace ds {

// The ornament entry (95-100) drawn before the capital with this table
// index in font 7, if it has one.
std::optional<int> ornamentFor(int glyphIndex);

}  // namespace ds
