/*
 * Turns browser key and pointer events into a bounded first-in, first-out queue that the program
 * empties through take(). A key press is first placed by its position and mapped to an action,
 * which may queue a key, change a Lock state, feed the Alt keypad entry or ask the page to do
 * something. The Lock states live in the attached KeyboardState, so both sides see the same ones.
 */
#include "host/web/WebKeyboard.h"

#include "host/Cp437.h"
#include "host/web/KeyCodes.h"

namespace ds {

KeyDownOutcome WebKeyboard::keyDown(std::string_view code, std::string_view key, Modifiers mods, bool repeat) {
    const std::optional<PhysicalKey> place = physicalKeyOfCode(code);
    if (!place) {
        // A key of no place the old keyboard had (or of none at all, as on
        // a screen keyboard) still types the character it shows; anything
        // else it does is the browser's.
        KeyDownOutcome out;
        // With Ctrl or Alt held nothing is typed, and a key that queues nothing stays with the
        // browser.
        if (!mods.ctrl && !mods.alt) out.queued = out.taken = typeText(key, mods.shift);
        return out;
    }
    const KeyAction a = mapKeyPress(*place, mods, state_->numLock);
    KeyDownOutcome out;
    out.taken = true;
    switch (a.kind) {
        case KeyActionKind::None: break;
        case KeyActionKind::Text: out.queued = typeText(key, mods.shift); break;
        case KeyActionKind::Deliver:
            // A delivered key abandons a half-typed Alt code, so letting go of Alt later does not
            // add a stray character.
            altEntry_.cancel();
            out.queued = push(a.key);
            break;
        case KeyActionKind::AltKeypadDigit: altEntry_.digit(a.digit); break;
        default:
            // The actions below are toggles or one-time requests; auto-repeat of a held key would
            // flip them back and forth.
            if (repeat) break;
            switch (a.kind) {
                case KeyActionKind::ToggleCapsLock: state_->capsLock = !state_->capsLock; break;
                case KeyActionKind::ToggleNumLock: state_->numLock = !state_->numLock; break;
                case KeyActionKind::ToggleFullscreen: out.action = PageAction::ToggleFullscreen; break;
                case KeyActionKind::ToggleIntegerScaling: out.action = PageAction::ToggleIntegerScaling; break;
                case KeyActionKind::ToggleMute: out.action = PageAction::ToggleMute; break;
                case KeyActionKind::ToggleKeyboardGrab: out.action = PageAction::ToggleKeyboardLock; break;
                case KeyActionKind::SaveScreenshot: out.action = PageAction::SaveScreenshot; break;
                default: break;
            }
    }
    return out;
}

bool WebKeyboard::keyUp(std::string_view code, bool altStillHeld) {
    // The Alt code is complete only when the last Alt key is up, so releasing one of two changes
    // nothing.
    if ((code != "AltLeft" && code != "AltRight") || altStillHeld) return false;
    if (auto typed = altEntry_.release()) return push(*typed);
    return false;
}

std::optional<KeyEvent> WebKeyboard::take() {
    if (keys_.empty()) return std::nullopt;
    const KeyEvent k = keys_.front();
    keys_.pop_front();
    return k;
}

bool WebKeyboard::push(KeyEvent key) {
    if (keys_.size() >= kBufferSize) return false;
    keys_.push_back(key);
    return true;
}

bool WebKeyboard::queuePointer(std::optional<Point> pixel) {
    if (!pixel) return false;
    queuePoint(keys_, *pixel, kBufferSize);
    // The answer covers keys queued earlier as well, not just this point.
    return !keys_.empty();
}

bool WebKeyboard::pressKeys(const std::vector<KeyEvent>& keys) {
    altEntry_.cancel();
    bool any = false;
    // push comes first in the expression: the other way round, one success would short-circuit the
    // rest and drop their keys.
    for (const KeyEvent& k : keys) any = push(k) || any;
    return any;
}

// KeyboardEvent.key is the character itself for a key that types one, and a
// name ("Dead", "Unidentified") otherwise.
bool WebKeyboard::typeText(std::string_view key, bool shift) {
    std::size_t pos = 0;
    const std::optional<char32_t> cp = decodeUtf8(key, pos);
    // The whole string must be one character: "Dead" decodes to "D" with three bytes left over, so
    // it types nothing.
    if (!cp || pos != key.size()) return false;
    if (auto code = typedCharacter(*cp, shift, state_->capsLock)) return push(KeyEvent{*code, 0});
    return false;
}

}  // namespace ds
