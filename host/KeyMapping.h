#pragma once

#include <cstdint>
#include <optional>

#include "base/Key.h"

namespace ds {

// A key by its place on the keyboard: its USB HID usage number (page 7).
// Desktop toolkits number their scancodes the same way.
enum class PhysicalKey : std::uint16_t {
    A = 4,
    Z = 29,
    Digit1 = 30,
    Digit2 = 31,
    Digit6 = 35,
    Digit9 = 38,
    Digit0 = 39,
    Enter = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Minus = 45,
    Equals = 46,
    LeftBracket = 47,
    RightBracket = 48,
    Backslash = 49,
    CapsLock = 57,
    F1 = 58,
    F10 = 67,
    F11 = 68,
    F12 = 69,
    PrintScreen = 70,
    ScrollLock = 71,
    Pause = 72,
    Insert = 73,
    Home = 74,
    PageUp = 75,
    Delete = 76,
    End = 77,
    PageDown = 78,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    NumLock = 83,
    KeypadDivide = 84,
    KeypadMultiply = 85,
    KeypadMinus = 86,
    KeypadPlus = 87,
    KeypadEnter = 88,
    Keypad1 = 89,
    Keypad5 = 93,
    Keypad9 = 97,
    Keypad0 = 98,
    KeypadPeriod = 99,
    NonUsBackslash = 100,
    LeftCtrl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    LeftGui = 227,
    RightCtrl = 228,
    RightShift = 229,
    RightAlt = 230,
    RightGui = 231,
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

enum class KeyActionKind {
    None,            // the old keyboard had nothing for this
    Deliver,         // `key` goes to the program
    Text,            // the character comes from the host layout's text input
    AltKeypadDigit,  // `digit` of an Alt + keypad character code
    ToggleCapsLock,
    ToggleNumLock,
    ToggleFullscreen,      // F11
    ToggleIntegerScaling,  // Shift-F11
    ToggleMute,            // F12
    ToggleKeyboardGrab,    // Shift-F12
    SaveScreenshot,        // Print Screen
};

struct KeyAction {
    KeyActionKind kind = KeyActionKind::None;
    KeyEvent key{};
    int digit = 0;
    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// What a key press means to the program, by the key's position. Characters of
// the letter, digit and punctuation keys are left to the host layout (Text).
KeyAction mapKeyPress(PhysicalKey key, Modifiers mods, bool numLock);

// The character code of a typed character, with letters in the case of the
// program's own Caps Lock and the Shift key; nullopt for characters that the
// character set lacks.
std::optional<std::uint8_t> typedCharacter(char32_t cp, bool shift, bool capsLock);

// Alt held while typing a decimal code on the keypad gives that character
// when Alt is let go.
class AltKeypadEntry {
public:
    void digit(int d) {
        value_ = (value_ * 10 + d) % 256;
        active_ = true;
    }
    void cancel() { active_ = false, value_ = 0; }
    // On the release of Alt: the character typed, if any.
    std::optional<KeyEvent> release();

private:
    int value_ = 0;
    bool active_ = false;
};

}  // namespace ds
