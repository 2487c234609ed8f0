/*
 * Checks how key presses become the key codes that the program reads. A press is first mapped by
 * its position, the modifiers and Num Lock, giving a finished key event, a command for the host, a
 * digit of an Alt code, or the answer that the character must come from the host's layout. Such
 * characters then pass through a second function that applies the program's own Caps Lock and
 * converts them to one byte. Alt code digits are collected in an object that yields its character
 * when Alt is released.
 */
#include "host/KeyMapping.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace ds {
namespace {

using K = PhysicalKey;
using A = KeyActionKind;

constexpr Modifiers kNone{};
// The order of the flags is Shift, Ctrl, Alt.
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};

// A key without a character is delivered with character 0 and its scan code.
KeyAction ext(int scan) { return KeyAction{A::Deliver, KeyEvent{0, static_cast<std::uint8_t>(scan)}, 0}; }
// A key with a character is delivered with scan code 0, so the two kinds cannot be confused.
KeyAction chr(int ch) { return KeyAction{A::Deliver, KeyEvent{static_cast<std::uint8_t>(ch), 0}, 0}; }
// The key event stays empty, and the digit matters only for AltKeypadDigit.
KeyAction act(A kind, int digit = 0) { return KeyAction{kind, {}, digit}; }
// Reaches keys by their HID number. Letters count up from A at 4, so 6 is C, and keypad digits 1
// to 9 are 88 plus the digit, so 92 is keypad 4.
K key(int hid) { return static_cast<K>(hid); }

struct Case {
    const char* what;
    K key;
    Modifiers mods;
    bool numLock;
    KeyAction expected;
};

// Lets the test library print the case's name instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class KeyMappingTable : public ::testing::TestWithParam<Case> {};

TEST_P(KeyMappingTable, MapsByPosition) {
    const Case& c = GetParam();
    const KeyAction got = mapKeyPress(c.key, c.mods, c.numLock);
    // The three parts are compared one by one so that a failure shows which is wrong. Actions that
    // deliver no key must also leave the key event empty.
    EXPECT_EQ(got.kind, c.expected.kind) << c.what;
    // Both codes are single bytes and would print as characters without the conversion to int.
    EXPECT_EQ(got.key, c.expected.key) << c.what << ": ch " << int(got.key.ch) << " scan " << int(got.key.scan);
    EXPECT_EQ(got.digit, c.expected.digit) << c.what;
}

// Function keys run in blocks of ten: F1 is 0x3B and F10 is 0x3B + 9 = 0x44, with further blocks
// from 0x54 for Shift, 0x5E for Ctrl and 0x68 for Alt. Ctrl with a letter gives its place in the
// alphabet, so Ctrl-Z is 26. On the keypad, Shift and Num Lock cancel each other: either alone
// types the digit, both together move the cursor. Alt comes before Num Lock there, so a digit goes
// to the Alt code in both states.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTable,
    ::testing::Values(
        Case{"F1", K::F1, kNone, false, ext(0x3B)}, Case{"F10", K::F10, kNone, false, ext(0x44)},
        Case{"Shift-F1", K::F1, kShift, false, ext(0x54)}, Case{"Shift-F10", K::F10, kShift, false, ext(0x5D)},
        Case{"Ctrl-F1", K::F1, kCtrl, false, ext(0x5E)}, Case{"Ctrl-F10", K::F10, kCtrl, false, ext(0x67)},
        Case{"Alt-F1", K::F1, kAlt, false, ext(0x68)}, Case{"Alt-F10", K::F10, kAlt, false, ext(0x71)},
        Case{"Up", K::Up, kNone, false, ext(0x48)}, Case{"Shift-Up is still Up", K::Up, kShift, true, ext(0x48)},
        Case{"Home", K::Home, kNone, true, ext(0x47)}, Case{"PgDn", K::PageDown, kNone, false, ext(0x51)},
        Case{"Ins", K::Insert, kNone, false, ext(0x52)}, Case{"Del", K::Delete, kNone, false, ext(0x53)},
        Case{"Ctrl-Left", K::Left, kCtrl, false, ext(0x73)}, Case{"Ctrl-Right", K::Right, kCtrl, false, ext(0x74)},
        Case{"Ctrl-End", K::End, kCtrl, false, ext(0x75)}, Case{"Ctrl-PgDn", K::PageDown, kCtrl, false, ext(0x76)},
        Case{"Ctrl-Home", K::Home, kCtrl, false, ext(0x77)}, Case{"Ctrl-PgUp", K::PageUp, kCtrl, false, ext(0x84)},
        Case{"Ctrl-Up has no code", K::Up, kCtrl, false, act(A::None)},
        // Alt letters follow the place of the key: HID 4 is the key left of S.
        Case{"Alt-A", K::A, kAlt, false, ext(0x1E)}, Case{"Alt-C", key(6), kAlt, false, ext(0x2E)},
        Case{"Alt-E", key(8), kAlt, false, ext(0x12)}, Case{"Alt-H", key(11), kAlt, false, ext(0x23)},
        Case{"Alt-M", key(16), kAlt, false, ext(0x32)}, Case{"Alt-P", key(19), kAlt, false, ext(0x19)},
        Case{"Alt-Q", key(20), kAlt, false, ext(0x10)}, Case{"Alt-T", key(23), kAlt, false, ext(0x14)},
        Case{"Alt-Z", K::Z, kAlt, false, ext(0x2C)},
        Case{"Alt-Shift-G", key(10), Modifiers{true, false, true}, false, ext(0x22)},
        Case{"Alt-1", K::Digit1, kAlt, false, ext(0x78)}, Case{"Alt-9", K::Digit9, kAlt, false, ext(0x80)},
        Case{"Alt-0", K::Digit0, kAlt, false, ext(0x81)},
        Case{"Alt-Enter has no code", K::Enter, kAlt, false, act(A::None)}, Case{"Ctrl-A", K::A, kCtrl, false, chr(1)},
        Case{"Ctrl-C", key(6), kCtrl, false, chr(3)}, Case{"Ctrl-Z", K::Z, kCtrl, false, chr(26)},
        Case{"Ctrl-Break (Pause)", K::Pause, kCtrl, false, chr(3)},
        Case{"Ctrl-Break (Scroll Lock)", K::ScrollLock, kCtrl, false, chr(3)},
        Case{"Pause alone", K::Pause, kNone, false, act(A::None)}, Case{"Enter", K::Enter, kNone, false, chr(13)},
        Case{"keypad Enter", K::KeypadEnter, kNone, true, chr(13)}, Case{"Esc", K::Escape, kNone, false, chr(27)},
        Case{"Tab", K::Tab, kNone, false, chr(9)}, Case{"Shift-Tab", K::Tab, kShift, false, ext(0x0F)},
        Case{"Backspace", K::Backspace, kNone, false, chr(8)}, Case{"Space", K::Space, kShift, false, chr(32)},
        // Num Lock off (the program's start state): the keypad is the cursor pad.
        Case{"keypad 1 as End", K::Keypad1, kNone, false, ext(0x4F)},
        Case{"keypad 7 as Home", key(95), kNone, false, ext(0x47)},
        Case{"keypad 8 as Up", key(96), kNone, false, ext(0x48)},
        Case{"keypad 9 as PgUp", K::Keypad9, kNone, false, ext(0x49)},
        Case{"keypad 4 as Left", key(92), kNone, false, ext(0x4B)},
        Case{"keypad 5 gives nothing", K::Keypad5, kNone, false, act(A::None)},
        Case{"keypad 6 as Right", key(94), kNone, false, ext(0x4D)},
        Case{"keypad 2 as Down", key(90), kNone, false, ext(0x50)},
        Case{"keypad 3 as PgDn", key(91), kNone, false, ext(0x51)},
        Case{"keypad 0 as Ins", K::Keypad0, kNone, false, ext(0x52)},
        Case{"keypad . as Del", K::KeypadPeriod, kNone, false, ext(0x53)},
        Case{"Ctrl-keypad 4 as Ctrl-Left", key(92), kCtrl, false, ext(0x73)},
        Case{"Shift-keypad 8 types 8", key(96), kShift, false, chr('8')},
        Case{"keypad 8 with Num Lock types 8", key(96), kNone, true, chr('8')},
        Case{"Shift-keypad 8 with Num Lock is Up", key(96), kShift, true, ext(0x48)},
        Case{"keypad . with Num Lock", K::KeypadPeriod, kNone, true, chr('.')},
        Case{"keypad +", K::KeypadPlus, kNone, false, chr('+')},
        Case{"keypad -", K::KeypadMinus, kNone, false, chr('-')},
        Case{"Alt-keypad 6 is a code digit", key(94), kAlt, false, act(A::AltKeypadDigit, 6)},
        Case{"Alt-keypad 0 with Num Lock", K::Keypad0, kAlt, true, act(A::AltKeypadDigit, 0)},
        // Characters come from the host layout.
        Case{"a letter", key(10), kNone, false, act(A::Text)},
        Case{"Shift and a digit", K::Digit1, kShift, false, act(A::Text)},
        Case{"the key left of Z", K::NonUsBackslash, kNone, false, act(A::Text)},
        Case{"Caps Lock", K::CapsLock, kNone, false, act(A::ToggleCapsLock)},
        Case{"Num Lock", K::NumLock, kShift, false, act(A::ToggleNumLock)},
        Case{"F11", K::F11, kNone, false, act(A::ToggleFullscreen)},
        Case{"Ctrl-F11 is not Ctrl-F1", K::F11, kCtrl, false, act(A::ToggleFullscreen)},
        Case{"Shift-F11", K::F11, kShift, false, act(A::ToggleIntegerScaling)},
        Case{"F12", K::F12, kNone, false, act(A::ToggleMute)},
        Case{"Shift-F12", K::F12, kShift, false, act(A::ToggleKeyboardGrab)},
        Case{"Print Screen", K::PrintScreen, kNone, false, act(A::SaveScreenshot)},
        Case{"a modifier alone", K::LeftAlt, kAlt, false, act(A::None)},
        Case{"an unknown key", key(0x68), kNone, false, act(A::None)}),
    [](const auto& tested) { return testing::caseName(tested.param.what); });

// The result is a capital when exactly one of Shift and Caps Lock is on. The case of the incoming
// letter is ignored, because the host's own Caps Lock may differ from the program's: Q with
// neither on gives q.
TEST(TypedCharacter, LettersFollowTheProgramsCapsLockAndShift) {
    struct C {
        char32_t in;
        bool shift, caps;
        int out;
    };
    const C cases[] = {{U'a', false, true, 'A'}, {U'a', true, true, 'a'},   {U'A', false, true, 'A'},
                       {U'A', true, true, 'a'},  {U'q', false, false, 'q'}, {U'Q', false, false, 'q'},
                       {U'z', true, false, 'Z'}};
    for (const C& c : cases)
        EXPECT_EQ(typedCharacter(c.in, c.shift, c.caps), std::optional<std::uint8_t>(c.out))
            << char(c.in) << " shift " << c.shift << " caps " << c.caps;
}

TEST(TypedCharacter, OtherCharactersAsTheLayoutGivesThem) {
    EXPECT_EQ(typedCharacter(U'!', true, true), std::optional<std::uint8_t>('!'));
    EXPECT_EQ(typedCharacter(U'7', false, true), std::optional<std::uint8_t>('7'));
    // Accented letters are not touched by Caps Lock. The expected bytes are those of code page
    // 437, where é is 0x82 and £ is 0x9C.
    EXPECT_EQ(typedCharacter(U'\u00E9', false, true), std::optional<std::uint8_t>(0x82));  // é
    EXPECT_EQ(typedCharacter(U'\u00A3', true, false), std::optional<std::uint8_t>(0x9C));  // £
    // The euro sign has no place in that code page, so nothing is typed rather than a substitute.
    EXPECT_EQ(typedCharacter(U'\u20AC', false, false), std::nullopt);                      // €
    // Tab is already delivered by the mapping by position, so the text route must not give it a
    // second time.
    EXPECT_EQ(typedCharacter(U'\t', false, false), std::nullopt);
}

// Digits build a decimal number, so 2, 1, 9 gives 219. Releasing Alt hands over the character and
// clears the entry, which is why a second release gives nothing.
TEST(AltKeypadEntry, GivesTheCodeOnReleaseOfAlt) {
    AltKeypadEntry e;
    EXPECT_EQ(e.release(), std::nullopt) << "Alt alone types nothing";
    for (int d : {2, 1, 9}) e.digit(d);
    EXPECT_EQ(e.release(), (std::optional<KeyEvent>(KeyEvent{219, 0})));
    EXPECT_EQ(e.release(), std::nullopt) << "one character per Alt press";
    // Only the low eight bits are kept: 300 - 256 = 44.
    for (int d : {3, 0, 0}) e.digit(d);  // 300 wraps to 44, as the old keyboard did
    EXPECT_EQ(e.release(), (std::optional<KeyEvent>(KeyEvent{44, 0})));
    // A digit was typed, yet the result is the same as for Alt alone, since character 0 marks keys
    // that have only a scan code.
    e.digit(0);
    EXPECT_EQ(e.release(), std::nullopt) << "code 0 types nothing";
    e.digit(6);
    // Cancelling forgets the digits typed so far, so the release that follows must not type
    // character 6.
    e.cancel();
    EXPECT_EQ(e.release(), std::nullopt);
}

}  // namespace
}  // namespace ds
