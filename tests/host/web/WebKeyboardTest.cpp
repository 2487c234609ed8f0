/*
 * Checks the way of a key from the browser to the program. keyDown gets the browser's code, its
 * key text, the modifiers and whether the key is repeating; it reports whether the key was taken,
 * whether an event was queued and what the page is to do. Queued events wait, in order, until
 * take() hands them over. keyUp completes a character typed by number under Alt. The attached
 * KeyboardState is shared with the program, so the lock keys both change it and decide what later
 * keys give.
 */
#include "host/web/WebKeyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/web/KeyCodes.h"

namespace ds {
namespace {

using K = PhysicalKey;

// The three flags are Shift, Ctrl and Alt, in that order.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};

TEST(KeyCodes, NamesAPlaceOnTheKeyboard) {
    struct Case {
        const char* code;
        K key;
    };
    for (Case c : {Case{"KeyA", K::A},
                   Case{"KeyZ", K::Z},
                   Case{"KeyQ", static_cast<K>(20)},
                   Case{"Digit1", K::Digit1},
                   Case{"Digit9", K::Digit9},
                   Case{"Digit0", K::Digit0},
                   Case{"Numpad0", K::Keypad0},
                   Case{"Numpad1", K::Keypad1},
                   Case{"Numpad9", K::Keypad9},
                   Case{"NumpadDecimal", K::KeypadPeriod},
                   Case{"NumpadEnter", K::KeypadEnter},
                   Case{"F1", K::F1},
                   Case{"F10", K::F10},
                   Case{"F11", K::F11},
                   Case{"F12", K::F12},
                   Case{"ArrowUp", K::Up},
                   Case{"PageDown", K::PageDown},
                   Case{"Backslash", K::Backslash},
                   Case{"IntlBackslash", K::NonUsBackslash},
                   Case{"CapsLock", K::CapsLock},
                   Case{"PrintScreen", K::PrintScreen},
                   Case{"AltRight", K::RightAlt}}) {
        EXPECT_EQ(physicalKeyOfCode(c.code), c.key) << c.code;
    }
    // Near misses: a code has to match as a whole and in its exact case, and a trailing blank or a
    // number out of range, such as F0 or F13, makes it unknown.
    for (const char* unknown : {"", "Key", "Keya", "KeyAA", "Digit", "Digit10", "Numpad", "Numpad10", "F0", "F13",
                                "F1 ", "Lang1", "MediaPlayPause", "Fn"}) {
        EXPECT_EQ(physicalKeyOfCode(unknown), std::nullopt) << '"' << unknown << '"';
    }
}

// A keyboard on a program's keyboard model as the program starts editing:
// Caps Lock on, Num Lock off.
struct Keyboard {
    KeyboardState state;
    WebKeyboard keys;
    Keyboard() {
        state.capsLock = true;
        state.numLock = false;
        // From here on, keys works on this very state through its address, so a Keyboard should
        // stay where it was built and not be copied.
        keys.attach(&state);
    }
};

// One key press and what must come of it. An empty delivered means that the key is taken but gives
// the program nothing; action is left at its default except for the keys that the page itself
// answers.
struct PressCase {
    const char* what;
    const char* code;
    const char* key;
    Modifiers mods;
    std::optional<KeyEvent> delivered;
    PageAction action = PageAction::None;
};

// GoogleTest finds this function through the namespace of PressCase and shows the description in
// place of the raw bytes of the struct.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

// An event carries either a character or a scan code, and the other field is 0. Comparing whole
// events therefore also checks that the unused half stays 0.
KeyEvent ext(int scan) { return KeyEvent{0, static_cast<std::uint8_t>(scan)}; }
KeyEvent chr(int ch) { return KeyEvent{static_cast<std::uint8_t>(ch), 0}; }

class WebKeyPress : public testing::TestWithParam<PressCase> {};

TEST_P(WebKeyPress, GivesTheProgramItsKey) {
    const PressCase& c = GetParam();
    Keyboard k;
    const KeyDownOutcome out = k.keys.keyDown(c.code, c.key, c.mods, false);
    // Expected in every row, even where nothing is queued: a dead key or a lone Shift is still not
    // left to the browser.
    EXPECT_TRUE(out.taken);
    EXPECT_EQ(out.queued, c.delivered.has_value());
    EXPECT_EQ(out.action, c.action);
    const std::optional<KeyEvent> got = k.keys.take();
    // Stops here on a mismatch, because the comparison below reads c.delivered, which must hold a
    // value by then.
    ASSERT_EQ(got.has_value(), c.delivered.has_value());
    if (got) {
        EXPECT_EQ(*got, *c.delivered) << "ch " << int(got->ch) << " scan " << int(got->scan);
    }
}

// The Keyboard starts with Caps Lock on, so plain letters come in capitals and Shift turns them
// small. Without Ctrl or Alt the browser's key text decides: code KeyQ with text "a" gives A. With
// them the place decides: KeyW under Ctrl gives 23, W being the 23rd letter, although the text
// says "z". The accented letter is 130 in code page 437, which has no euro sign, so that row
// delivers nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, WebKeyPress,
    testing::Values(
        PressCase{"a letter comes in capitals under the program's Caps Lock", "KeyA", "a", kNone, chr('A')},
        PressCase{"Shift gives the small letter", "KeyA", "A", kShift, chr('a')},
        PressCase{"the character follows the layout", "KeyQ", "a", kNone, chr('A')},
        PressCase{"a character outside ASCII", "Digit2", "\xC3\xA9", kNone, chr(130)},
        PressCase{"a shifted symbol", "Equal", "+", kShift, chr('+')},
        PressCase{"a dead key types nothing yet", "BracketLeft", "Dead", kNone, std::nullopt},
        PressCase{"a character the code page lacks", "KeyE", "\xE2\x82\xAC", kNone, std::nullopt},
        PressCase{"Alt goes by position, whatever the layout types", "KeyQ", "a", kAlt, ext(0x10)},
        PressCase{"Alt-E", "KeyE", "e", kAlt, ext(0x12)}, PressCase{"Alt-1", "Digit1", "&", kAlt, ext(0x78)},
        PressCase{"Ctrl-letter by position", "KeyW", "z", kCtrl, chr(23)},
        PressCase{"F1", "F1", "F1", kNone, ext(0x3B)}, PressCase{"Shift-F3", "F3", "F3", kShift, ext(0x56)},
        PressCase{"Ctrl-F10", "F10", "F10", kCtrl, ext(0x67)}, PressCase{"Alt-F2", "F2", "F2", kAlt, ext(0x69)},
        PressCase{"Enter", "Enter", "Enter", kNone, chr(13)},
        PressCase{"the keypad's Enter", "NumpadEnter", "Enter", kNone, chr(13)},
        PressCase{"Space", "Space", " ", kNone, chr(32)},
        PressCase{"the keypad is a cursor pad with Num Lock off", "Numpad8", "8", kNone, ext(0x48)},
        PressCase{"Ctrl-Home", "Home", "Home", kCtrl, ext(0x77)},
        PressCase{"a modifier alone", "ShiftLeft", "Shift", kShift, std::nullopt},
        PressCase{"F11", "F11", "F11", kNone, std::nullopt, PageAction::ToggleFullscreen},
        PressCase{"Shift-F11", "F11", "F11", kShift, std::nullopt, PageAction::ToggleIntegerScaling},
        PressCase{"F12", "F12", "F12", kNone, std::nullopt, PageAction::ToggleMute},
        PressCase{"Shift-F12", "F12", "F12", kShift, std::nullopt, PageAction::ToggleKeyboardLock},
        PressCase{"Print Screen", "PrintScreen", "PrintScreen", kNone, std::nullopt, PageAction::SaveScreenshot}));

TEST(WebKeyboard, KeysTheOldKeyboardLackedStayTheBrowsersUnlessTheyTypeACharacter) {
    Keyboard k;
    struct Case {
        const char* code;
        const char* key;
        Modifiers mods;
    };
    // The last two rows do name a character, but under Ctrl or Alt the text does not count. Both
    // keys type again below, where no modifier is held.
    for (Case c : {Case{"F13", "F13", kNone}, Case{"MediaPlayPause", "MediaPlayPause", kNone},
                   Case{"", "Unidentified", kNone}, Case{"IntlRo", "/", kCtrl}, Case{"", "q", kAlt}}) {
        const KeyDownOutcome out = k.keys.keyDown(c.code, c.key, c.mods, false);
        EXPECT_FALSE(out.taken) << c.code << " " << c.key;
        EXPECT_FALSE(out.queued) << c.code << " " << c.key;
    }
    EXPECT_TRUE(k.keys.empty());
    // A screen keyboard names no key; the Japanese keyboard's extra key
    // types its character.
    EXPECT_TRUE(k.keys.keyDown("", "q", kNone, false).queued);
    EXPECT_TRUE(k.keys.keyDown("IntlRo", "\\", kNone, false).queued);
    // Events come out in the order typed. Caps Lock makes the q a capital and leaves the backslash
    // as it is.
    EXPECT_EQ(k.keys.take(), chr('Q'));
    EXPECT_EQ(k.keys.take(), chr('\\'));
}

TEST(WebKeyboard, TheLockKeysChangeTheProgramsOwnModelOncePerPress) {
    Keyboard k;
    k.keys.keyDown("CapsLock", "CapsLock", kNone, false);
    EXPECT_FALSE(k.state.capsLock);
    k.keys.keyDown("CapsLock", "CapsLock", kNone, true);  // held: the repeats do nothing
    EXPECT_FALSE(k.state.capsLock);
    // The browser reports a capital, as its own Caps Lock may differ; the program's lock is now
    // off, so the letter comes out small.
    k.keys.keyDown("KeyA", "A", kNone, false);
    EXPECT_EQ(k.keys.take(), chr('a'));

    k.keys.keyDown("NumLock", "NumLock", kNone, false);
    EXPECT_TRUE(k.state.numLock);
    // The same press gives the cursor key ext(0x48) while Num Lock is off.
    k.keys.keyDown("Numpad8", "8", kNone, false);
    EXPECT_EQ(k.keys.take(), chr('8'));
    // A held page key acts once; otherwise its repeats would switch full screen back and forth.
    EXPECT_EQ(k.keys.keyDown("F11", "F11", kNone, true).action, PageAction::None);
}

TEST(WebKeyboard, AltAndACodeOnTheKeypadTypeThatCharacterWhenAltIsLetGo) {
    Keyboard k;
    k.keys.keyDown("AltLeft", "Alt", kAlt, false);
    k.keys.keyDown("Numpad2", "2", kAlt, false);
    k.keys.keyDown("Numpad3", "3", kAlt, false);
    // The digits are only collected while Alt is down; they reach the queue neither as digits nor
    // as cursor keys.
    EXPECT_TRUE(k.keys.empty());
    EXPECT_FALSE(k.keys.keyUp("Numpad3", true));
    EXPECT_FALSE(k.keys.keyUp("AltRight", true));  // the other Alt still held
    // The second argument tells whether an Alt is still down, and the code is complete only when
    // none is. The digits are read as decimal, 2 * 10 + 3 = 23, and true reports that the
    // character was typed.
    EXPECT_TRUE(k.keys.keyUp("AltLeft", false));
    EXPECT_EQ(k.keys.take(), chr(23));

    // Leaving the page forgets a code half typed.
    k.keys.keyDown("Numpad6", "6", kAlt, false);
    k.keys.focusLost();
    // Without the loss of focus this release would have typed character 6.
    EXPECT_FALSE(k.keys.keyUp("AltLeft", false));
    // So does a key that is not a keypad digit.
    k.keys.keyDown("Numpad6", "6", kAlt, false);
    // Alt-E itself still goes through as an ordinary key; only the 6 collected before it is
    // dropped.
    k.keys.keyDown("KeyE", "e", kAlt, false);
    EXPECT_EQ(k.keys.take(), ext(0x12));
    EXPECT_FALSE(k.keys.keyUp("AltLeft", false));
    EXPECT_TRUE(k.keys.empty());
}

TEST(WebKeyboard, KeysTypedAheadBeyondTheBufferAreLost) {
    Keyboard k;
    // These presses are marked as repeats: unlike the lock keys, a held cursor key queues an event
    // each time.
    for (std::size_t i = 0; i < WebKeyboard::kBufferSize; ++i)
        EXPECT_TRUE(k.keys.keyDown("ArrowRight", "ArrowRight", kNone, true).queued);
    // With the buffer full the newest key is the one lost, though it still counts as taken. It is
    // a different arrow, so the loop below would notice if it had pushed out or overwritten an
    // earlier one.
    const KeyDownOutcome over = k.keys.keyDown("ArrowLeft", "ArrowLeft", kNone, true);
    EXPECT_TRUE(over.taken);
    EXPECT_FALSE(over.queued);
    for (std::size_t i = 0; i < WebKeyboard::kBufferSize; ++i) EXPECT_EQ(k.keys.take(), ext(0x4D));
    EXPECT_EQ(k.keys.take(), std::nullopt);
}

}  // namespace
}  // namespace ds
