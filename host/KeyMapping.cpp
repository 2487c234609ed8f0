/*
 * Turns key positions and typed characters into the key events of an old PC keyboard: a character
 * code, or code 0 with a scan code. mapKeyPress() takes out the keys meant for the host, settles
 * what the keypad means, and then hands over to one function for Alt, Ctrl or neither. Keys whose
 * character depends on the host layout come back as Text, and typedCharacter() gives the code for
 * such a character. AltKeypadEntry keeps the number typed with Alt held until release() turns it
 * into an event.
 */
#include "host/KeyMapping.h"

#include <string_view>

#include "host/Cp437.h"

namespace ds {

namespace {

using K = PhysicalKey;

int code(K k) { return static_cast<int>(k); }
// PhysicalKey names only some keys of a run, such as A and Z; the ones between are recognised by
// number, so the runs must stay unbroken.
bool inRange(K k, K first, K last) { return code(k) >= code(first) && code(k) <= code(last); }

KeyAction deliver(KeyEvent e) { return KeyAction{KeyActionKind::Deliver, e, 0}; }
// Character code 0 is what marks an extended key; the scan code then tells which one it is.
KeyAction extended(int scan) { return deliver(KeyEvent{0, static_cast<std::uint8_t>(scan)}); }
KeyAction character(int ch) { return deliver(KeyEvent{static_cast<std::uint8_t>(ch), 0}); }
KeyAction action(KeyActionKind kind) { return KeyAction{kind, {}, 0}; }
constexpr KeyAction kNothing{};

// 0-9 for the keypad digit keys, -1 otherwise.
int keypadDigit(K k) {
    if (k == K::Keypad0) return 0;
    // Keypad0 is numbered after Keypad9 and so is handled apart. Keypad7 is 95, and 95 - 89 + 1
    // gives 7.
    if (inRange(k, K::Keypad1, K::Keypad9)) return code(k) - code(K::Keypad1) + 1;
    return -1;
}

// The cursor key a keypad key stands for (Keypad 5 has none).
K keypadAsCursorKey(K k) {
    switch (keypadDigit(k)) {
        case 0: return K::Insert;
        case 1: return K::End;
        case 2: return K::Down;
        case 3: return K::PageDown;
        case 4: return K::Left;
        case 6: return K::Right;
        case 7: return K::Home;
        case 8: return K::Up;
        case 9: return K::PageUp;
        default: return k == K::KeypadPeriod ? K::Delete : k;
    }
}

bool isKeypadNumber(K k) { return keypadDigit(k) >= 0 || k == K::KeypadPeriod; }

// Scan codes of the letters, in alphabetical order.
constexpr std::uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                          0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

bool isLetter(K k) { return inRange(k, K::A, K::Z); }
int letterIndex(K k) { return code(k) - code(K::A); }
bool isFunctionKey(K k) { return inRange(k, K::F1, K::F10); }
int functionIndex(K k) { return code(k) - code(K::F1); }
// 1-9 then 0, as the row reads.
int topRowIndex(K k) { return code(k) - code(K::Digit1); }
// Digit0 follows Digit9 in the numbering, so this range takes in the whole row and 0 gets index 9.
bool isTopRowDigit(K k) { return inRange(k, K::Digit1, K::Digit0); }

std::optional<int> cursorScan(K k) {
    switch (k) {
        case K::Home: return 0x47;
        case K::Up: return 0x48;
        case K::PageUp: return 0x49;
        case K::Left: return 0x4B;
        case K::Right: return 0x4D;
        case K::End: return 0x4F;
        case K::Down: return 0x50;
        case K::PageDown: return 0x51;
        case K::Insert: return 0x52;
        case K::Delete: return 0x53;
        default: return std::nullopt;
    }
}

std::optional<int> ctrlCursorScan(K k) {
    switch (k) {
        case K::Left: return 0x73;
        case K::Right: return 0x74;
        case K::End: return 0x75;
        case K::PageDown: return 0x76;
        case K::Home: return 0x77;
        case K::PageUp: return 0x84;
        default: return std::nullopt;
    }
}

// Looks at Shift alone, so these keys act the same with Ctrl or Alt held.
std::optional<KeyAction> hostKey(K k, Modifiers m) {
    switch (k) {
        case K::F11: return action(m.shift ? KeyActionKind::ToggleIntegerScaling : KeyActionKind::ToggleFullscreen);
        case K::F12: return action(m.shift ? KeyActionKind::ToggleKeyboardGrab : KeyActionKind::ToggleMute);
        case K::PrintScreen: return action(KeyActionKind::SaveScreenshot);
        case K::CapsLock: return action(KeyActionKind::ToggleCapsLock);
        case K::NumLock: return action(KeyActionKind::ToggleNumLock);
        default: return std::nullopt;
    }
}

KeyAction withAlt(K k) {
    // The digit goes out as a number and not as a key, for the caller to add to the character code
    // being typed.
    if (const int d = keypadDigit(k); d >= 0) return KeyAction{KeyActionKind::AltKeypadDigit, {}, d};
    if (isLetter(k)) return extended(kLetterScan[letterIndex(k)]);
    // Alt-1 gives 0x78 and Alt-0, with index 9, gives 0x81.
    if (isTopRowDigit(k)) return extended(0x78 + topRowIndex(k));
    if (isFunctionKey(k)) return extended(0x68 + functionIndex(k));
    if (k == K::Minus) return extended(0x82);
    if (k == K::Equals) return extended(0x83);
    return kNothing;
}

KeyAction withCtrl(K k) {
    // Letters become the control codes 1 to 26: Ctrl-C has index 2 and gives 3.
    if (isLetter(k)) return character(letterIndex(k) + 1);
    if (isFunctionKey(k)) return extended(0x5E + functionIndex(k));
    if (auto s = ctrlCursorScan(k)) return extended(*s);
    switch (k) {
        case K::Enter:
        case K::KeypadEnter: return character(10);
        case K::Backspace: return character(127);
        case K::Escape:
        case K::LeftBracket: return character(27);
        case K::Backslash: return character(28);
        case K::RightBracket: return character(29);
        case K::Minus: return character(31);
        case K::Digit2: return extended(0x03);  // Ctrl-@: a NUL character
        case K::Digit6: return character(30);
        case K::Space: return character(32);
        case K::ScrollLock:
        case K::Pause: return character(3);  // Ctrl-Break
        default: return kNothing;
    }
}

KeyAction plain(K k, bool shift) {
    // The ten function keys have consecutive scan codes in each set: F3 gives 0x3D and Shift-F3
    // gives 0x56.
    if (isFunctionKey(k)) return extended((shift ? 0x54 : 0x3B) + functionIndex(k));
    if (auto s = cursorScan(k)) return extended(*s);
    if (const int d = keypadDigit(k); d >= 0) return character('0' + d);
    switch (k) {
        case K::KeypadPeriod: return character('.');
        case K::Enter:
        case K::KeypadEnter: return character(13);
        case K::Escape: return character(27);
        case K::Backspace: return character(8);
        case K::Tab: return shift ? extended(0x0F) : character(9);
        case K::Space: return character(32);
        case K::KeypadDivide: return character('/');
        case K::KeypadMultiply: return character('*');
        case K::KeypadMinus: return character('-');
        case K::KeypadPlus: return character('+');
        default: break;
    }
    // What is left below CapsLock is letters, digits and punctuation, since Enter, Escape,
    // Backspace, Tab and Space were answered above. NonUsBackslash is a character key too, but is
    // numbered after the keypad.
    if (code(k) < code(K::CapsLock) || k == K::NonUsBackslash) return action(KeyActionKind::Text);
    return kNothing;  // modifiers, Scroll Lock, Pause and keys the old keyboard lacked
}

}  // namespace

// Alt is tested before Ctrl, so with both held the key counts as an Alt key.
KeyAction mapKeyPress(PhysicalKey k, Modifiers m, bool numLock) {
    if (auto h = hostKey(k, m)) return *h;
    // The keypad gives cursor keys unless Num Lock is on; Shift swaps the two.
    if (isKeypadNumber(k) && !m.alt && numLock == m.shift) {
        // With no cursor meaning, the middle key is dropped here; passed on, it would type a 5.
        if (k == K::Keypad5) return kNothing;
        k = keypadAsCursorKey(k);
    }
    if (m.alt) return withAlt(k);
    if (m.ctrl) return withCtrl(k);
    return plain(k, m.shift);
}

std::optional<std::uint8_t> typedCharacter(char32_t cp, bool shift, bool capsLock) {
    if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z')) {
        const char32_t lower = cp | 0x20;
        // Caps Lock and Shift cancel each other, so both together give a small letter. The case
        // that the host delivered is discarded.
        return static_cast<std::uint8_t>(capsLock != shift ? lower - 0x20 : lower);
    }
    if (cp < 32 || cp == 127) return std::nullopt;
    return unicodeToCp437(cp);
}

// The entry is cleared before the result is decided, so the next use of Alt starts from nothing.
// Digits wrap at 256: 3, 2, 1 gives 321 % 256 = 65, the letter A.
std::optional<KeyEvent> AltKeypadEntry::release() {
    const bool typed = active_;
    const int value = value_;
    cancel();
    // Code 0 is no character but the mark of an extended key, so typing 0 or 256 gives nothing.
    if (!typed || value == 0) return std::nullopt;
    return KeyEvent{static_cast<std::uint8_t>(value), 0};
}

}  // namespace ds
