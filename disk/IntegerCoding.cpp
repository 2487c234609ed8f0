#include "disk/IntegerCoding.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/ProgramError.h"

namespace ds {

std::string encodeInteger(std::int16_t value) {
    auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

namespace {
std::uint16_t wordAt(const char* bytes) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) | static_cast<std::uint8_t>(bytes[1]) << 8);
}
}  // namespace

std::int16_t decodeInteger(std::string_view text) {
    if (text.size() < 2) throw ProgramError(kIllegalFunctionCall);
    return static_cast<std::int16_t>(wordAt(text.data()));
}

// Once per run, not once per field: a pattern is 4,000 of them.
void decodeIntegers(const RecordFields& fields, std::span<std::uint16_t> into) {
    if (fields.count <= 0) return;
    if (fields.width < 2) throw ProgramError(kIllegalFunctionCall);
    const std::size_t count = std::min(into.size(), static_cast<std::size_t>(fields.count));
    // Records of two bytes one after the other are the words themselves.
    if (std::endian::native == std::endian::little && fields.length == 2) {
        std::memcpy(into.data(), fields.first, 2 * count);
        return;
    }
    const char* bytes = fields.first;
    for (std::uint16_t *word = into.data(), *const end = word + count; word != end; ++word, bytes += fields.length)
        *word = wordAt(bytes);
}

}  // namespace ds
