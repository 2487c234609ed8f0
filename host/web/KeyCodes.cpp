/*
 * Turns the name a browser gives a key's position into a PhysicalKey. Letters, digits, keypad
 * digits and F1 to F10 are computed as an offset from the first key of their run; other names need
 * an exact, case-sensitive match in a table. A rule that does not match falls through to the next,
 * and a name that none accepts gives nullopt.
 */
#include "host/web/KeyCodes.h"

#include <array>
#include <cstdint>

namespace ds {
namespace {

struct NamedKey {
    std::string_view code;
    std::uint16_t usage;  // USB HID usage, as PhysicalKey numbers keys
};

// The names of the UI Events KeyboardEvent code values, with the places of
// the letters, digits and keypad keys filled in below.
constexpr std::array kNamedKeys{
    NamedKey{"Enter", 40},
    NamedKey{"Escape", 41},
    NamedKey{"Backspace", 42},
    NamedKey{"Tab", 43},
    NamedKey{"Space", 44},
    NamedKey{"Minus", 45},
    NamedKey{"Equal", 46},
    NamedKey{"BracketLeft", 47},
    NamedKey{"BracketRight", 48},
    NamedKey{"Backslash", 49},
    NamedKey{"Semicolon", 51},
    NamedKey{"Quote", 52},
    NamedKey{"Backquote", 53},
    NamedKey{"Comma", 54},
    NamedKey{"Period", 55},
    NamedKey{"Slash", 56},
    NamedKey{"CapsLock", 57},
    NamedKey{"F11", 68},
    NamedKey{"F12", 69},
    NamedKey{"PrintScreen", 70},
    NamedKey{"ScrollLock", 71},
    NamedKey{"Pause", 72},
    NamedKey{"Insert", 73},
    NamedKey{"Home", 74},
    NamedKey{"PageUp", 75},
    NamedKey{"Delete", 76},
    NamedKey{"End", 77},
    NamedKey{"PageDown", 78},
    NamedKey{"ArrowRight", 79},
    NamedKey{"ArrowLeft", 80},
    NamedKey{"ArrowDown", 81},
    NamedKey{"ArrowUp", 82},
    NamedKey{"NumLock", 83},
    NamedKey{"NumpadDivide", 84},
    NamedKey{"NumpadMultiply", 85},
    NamedKey{"NumpadSubtract", 86},
    NamedKey{"NumpadAdd", 87},
    NamedKey{"NumpadEnter", 88},
    NamedKey{"NumpadDecimal", 99},
    NamedKey{"IntlBackslash", 100},
    NamedKey{"ControlLeft", 224},
    NamedKey{"ShiftLeft", 225},
    NamedKey{"AltLeft", 226},
    NamedKey{"MetaLeft", 227},
    NamedKey{"ControlRight", 228},
    NamedKey{"ShiftRight", 229},
    NamedKey{"AltRight", 230},
    NamedKey{"MetaRight", 231},
};

// The number after a prefix ("F7", "Digit3", "Numpad0"), when the code is
// that prefix and at most `digits` digits.
std::optional<int> numberAfter(std::string_view code, std::string_view prefix, std::size_t digits) {
    // The length is checked at both ends: "F" alone has no number, and "Digit12" is too long when
    // one digit is allowed.
    if (code.size() <= prefix.size() || code.size() > prefix.size() + digits || code.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    int n = 0;
    for (char c : code.substr(prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

PhysicalKey usage(int n) { return static_cast<PhysicalKey>(n); }

}  // namespace

std::optional<PhysicalKey> physicalKeyOfCode(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return usage(static_cast<int>(PhysicalKey::A) + (code[3] - 'A'));
    // Zero is taken apart because HID places it after 9, not before 1; "Digit3" is Digit1 + 2.
    if (auto d = numberAfter(code, "Digit", 1); d)
        return *d == 0 ? PhysicalKey::Digit0 : usage(static_cast<int>(PhysicalKey::Digit1) + *d - 1);
    // "NumpadAdd" has three characters after the prefix, so it fails here and is found in the
    // table.
    if (auto d = numberAfter(code, "Numpad", 1); d)
        return *d == 0 ? PhysicalKey::Keypad0 : usage(static_cast<int>(PhysicalKey::Keypad1) + *d - 1);
    // "F10" gives F1 + 9, which is 58 + 9 = 67 in HID usages. "F11" parses too but is out of
    // range, so the table supplies its 68.
    if (auto f = numberAfter(code, "F", 2); f && *f >= 1 && *f <= 10)
        return usage(static_cast<int>(PhysicalKey::F1) + *f - 1);
    for (const NamedKey& k : kNamedKeys)
        if (k.code == code) return usage(k.usage);
    return std::nullopt;
}

}  // namespace ds
