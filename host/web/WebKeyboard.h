#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "base/Key.h"
#include "machine/Machine.h"
#include "host/KeyMapping.h"

namespace ds {

// What the page itself does for a key, outside the program.
enum class PageAction {
    None,
    ToggleFullscreen,      // F11
    ToggleIntegerScaling,  // Shift-F11
    ToggleMute,            // F12
    ToggleKeyboardLock,    // Shift-F12
    SaveScreenshot,        // Print Screen
};

struct KeyDownOutcome {
    bool taken = false;   // the browser must not act on the key
    bool queued = false;  // a key for the program is waiting now
    PageAction action = PageAction::None;
};

// The browser's key events as keys of the program: by position
// (KeyboardEvent.code) through the mapping the desktop uses, typed
// characters from KeyboardEvent.key, in the case the program's own Caps Lock
// gives them.
class WebKeyboard {
public:
    static constexpr std::size_t kBufferSize = 32;  // keys typed ahead beyond this are lost

    // The program's keyboard model, whose Lock states the Lock keys change.
    void attach(KeyboardState* state) { state_ = state; }

    KeyDownOutcome keyDown(std::string_view code, std::string_view key, Modifiers mods, bool repeat);
    // True when the release typed a character: Alt let go after a code
    // typed on the keypad.
    bool keyUp(std::string_view code, bool altStillHeld);
    void focusLost() { altEntry_.cancel(); }

    bool empty() const { return keys_.empty(); }
    std::optional<KeyEvent> take();

private:
    bool push(KeyEvent key);
    bool typeText(std::string_view key, bool shift);

    KeyboardState ownState_;
    KeyboardState* state_ = &ownState_;
    std::deque<KeyEvent> keys_;
    AltKeypadEntry altEntry_;
};

}  // namespace ds
