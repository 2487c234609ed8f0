#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "disk/RecordFields.h"

namespace ds {

// The two-character form of a 16-bit integer: low byte, then high byte.
std::string encodeInteger(std::int16_t value);
// The integer of the first two bytes of a text; error 5 when shorter.
std::int16_t decodeInteger(std::string_view text);
// The integers of a run of record fields, one after the other into `into`,
// as decodeInteger reads each; error 5 when the fields are shorter.
void decodeIntegers(const RecordFields& fields, std::span<std::uint16_t> into);

}  // namespace ds
