#include "disk/IntegerCoding.h"

#include "base/ProgramError.h"

namespace ds {

std::string encodeInteger(std::int16_t value) {
    auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

std::int16_t decodeInteger(const std::string& text) {
    if (text.size() < 2) throw ProgramError(kIllegalFunctionCall);
    auto lo = static_cast<std::uint8_t>(text[0]);
    auto hi = static_cast<std::uint8_t>(text[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace ds
