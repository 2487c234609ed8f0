#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Key.h"
#include "host/KeyMapping.h"
#include "host/PointerDrag.h"
#include "machine/Machine.h"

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
    void focusLost() {
        altEntry_.cancel();
        pointer_.release();
    }

    // The pointer (mouse, pen or finger) on the canvas: true when a pointer
    // event for the program is waiting now.
    bool pointerDown(PagePointer at) { return queuePointer(pointer_.press(at)); }
    bool pointerMove(PagePointer at) { return queuePointer(pointer_.move(at)); }
    void pointerUp() { pointer_.release(); }
    // Keys from the page's own buttons (the key bar), in order, as far as
    // the buffer takes them; true when any is waiting.
    bool pressKeys(const std::vector<KeyEvent>& keys);

    bool empty() const { return keys_.empty(); }
    std::optional<KeyEvent> take();

private:
    bool push(KeyEvent key);
    bool queuePointer(std::optional<Point> pixel);
    bool typeText(std::string_view key, bool shift);

    KeyboardState ownState_;
    KeyboardState* state_ = &ownState_;
    std::deque<KeyEvent> keys_;
    AltKeypadEntry altEntry_;
    PointerDrag pointer_;
};

}  // namespace ds
