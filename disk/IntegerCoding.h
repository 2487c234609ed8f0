#pragma once

#include <cstdint>
#include <string>

namespace ds {

// The two-character form of a 16-bit integer: low byte, then high byte.
std::string encodeInteger(std::int16_t value);
// The integer of the first two bytes of a text; error 5 when shorter.
std::int16_t decodeInteger(const std::string& text);

}  // namespace ds
