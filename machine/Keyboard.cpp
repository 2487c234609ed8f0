// The keyboard as the program sees it: KeyStrings, function-key strings and
// the shift-state model.
#include "machine/Machine.h"

namespace ds {

// The queue must not be empty; the callers check that first.
KeyString Machine::takePendingChar() {
    KeyString k(1, keyboard.pendingFunctionChars.front());
    keyboard.pendingFunctionChars.erase(0, 1);
    keyboard.lastTaken = k;
    return k;
}

// The KeyString of one host event; empty when the event is swallowed.
KeyString Machine::deliver(KeyEvent event, bool takePoint) {
    if (event.isPoint()) {
        // A swallowed point gives an empty KeyString: pollKey then reports no key, and waitFor
        // waits on.
        if (!takePoint) return {};
        keyboard.pointedAt = event.point();
        return keyStringOf(event);
    }
    if (event.ch == 0 && event.scan == kCloseRequestScan) {
        // A request to close reaches the program as F6 when the flag is set; otherwise it only
        // beeps.
        if (keyboard.closeRequestAsExit) return KeyString::extended(scan::F6);
        beep();
        return {};
    }
    if (event.ch == 0 && event.scan >= scan::F1 && event.scan <= scan::F10) {
        const std::string& text = display.functionKeyStrings[event.scan - scan::F1];
        if (!text.empty()) {
            // A function key with a text hands out its first character now and the rest on later
            // calls: "ab" gives "a", then "b" before the host is asked again.
            keyboard.pendingFunctionChars = text;
            return takePendingChar();
        }
    }
    return keyStringOf(event);
}

KeyString Machine::pollKey() {
    if (!keyboard.pendingFunctionChars.empty()) return takePendingChar();
    // Queued characters return above without presenting the screen; it is shown before the host is
    // asked.
    present();
    std::optional<KeyEvent> event = host_.pollKey();
    if (!event) return {};
    KeyString k = deliver(*event, false);
    if (!k.empty()) keyboard.lastTaken = k;
    return k;
}

KeyString Machine::waitFor(bool takePoint) {
    for (;;) {
        if (!keyboard.pendingFunctionChars.empty()) return takePendingChar();
        present();
        KeyString k = deliver(host_.waitKey(), takePoint);
        if (!k.empty()) {
            keyboard.lastTaken = k;
            return k;
        }
    }
}

KeyString Machine::waitForKey() { return waitFor(false); }

KeyString Machine::waitForKeyOrPoint() { return waitFor(true); }

// Index 0 exists, as waitFor never returns an empty KeyString.
std::string Machine::readChar() { return std::string(1, waitForKey()[0]); }

void Machine::setKeyboardModes() {
    keyboard.capsLock = true;
    keyboard.numLock = false;
}

}  // namespace ds
