/*
 * Lets a command string refer to program variables through three-byte references: bind records a
 * variable's type and address in entries_ and returns the type byte and slot number, and numberAt
 * and stringAt look the reference up again. Values are read at lookup, so a bound variable must
 * stay alive until the string has run, and changes made in between are seen.
 */
#include "drawcmd/DrawCommandVariables.h"

#include "base/ProgramError.h"

namespace ds {

std::string DrawCommandVariables::integer(const int& variable) { return bind(Type::Integer, &variable, false); }
std::string DrawCommandVariables::number(const float& variable) { return bind(Type::Single, &variable, false); }
std::string DrawCommandVariables::number(const double& variable) { return bind(Type::Double, &variable, false); }
std::string DrawCommandVariables::fileText(const std::string& variable) { return bind(Type::String, &variable, false); }
std::string DrawCommandVariables::programText(const std::string& variable) {
    return bind(Type::String, &variable, true);
}

std::string DrawCommandVariables::bind(Type type, const void* variable, bool mayReference) {
    std::size_t slot;
    auto known = slotOfVariable_.find(variable);
    if (known != slotOfVariable_.end() && entries_[known->second].type == type) {
        slot = known->second;
        // The latest binding decides the right, also for references handed out before.
        entries_[slot].mayReference = mayReference;
    } else {
        // A new type at a known address gets a new slot; the old entry stays, so earlier
        // references still find their own type.
        slot = entries_.size();
        if (slot > 0xFFFF) throw ProgramError(kOutOfMemory);
        entries_.push_back({type, variable, mayReference});
        slotOfVariable_[variable] = static_cast<std::uint16_t>(slot);
    }
    // Low byte first: slot 300 gives 44, then 1.
    return {static_cast<char>(type), static_cast<char>(slot & 0xFF), static_cast<char>(slot >> 8)};
}

const DrawCommandVariables::Entry* DrawCommandVariables::find(std::uint8_t typeByte, std::uint16_t slot) const {
    if (slot >= entries_.size()) return nullptr;
    const Entry& e = entries_[slot];
    return static_cast<std::uint8_t>(e.type) == typeByte ? &e : nullptr;
}

}  // namespace ds

namespace ds {
namespace {

std::uint16_t slotOf(std::string_view reference) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(reference[1]) |
                                      static_cast<unsigned char>(reference[2]) << 8);
}

int roundedToInteger(double v) {
    // Written as a negation so that NaN fails too.
    if (!(v > -32768.5 && v < 32767.5)) throw ProgramError(kOverflow);
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

}  // namespace

int DrawCommandVariables::numberAt(std::string_view reference) const {
    const Entry* e = find(static_cast<unsigned char>(reference[0]), slotOf(reference));
    if (!e || e->type == Type::String) throw ProgramError(kTypeMismatch);
    switch (e->type) {
        // Keeps the low 16 bits: 40000 gives -25536.
        case Type::Integer: return static_cast<std::int16_t>(*static_cast<const int*>(e->variable));
        case Type::Single: return roundedToInteger(*static_cast<const float*>(e->variable));
        default: return roundedToInteger(*static_cast<const double*>(e->variable));
    }
}

const DrawCommandVariables::Entry& DrawCommandVariables::stringAt(std::string_view reference) const {
    const Entry* e = find(static_cast<unsigned char>(reference[0]), slotOf(reference));
    if (!e || e->type != Type::String) throw ProgramError(kTypeMismatch);
    return *e;
}

}  // namespace ds
