#pragma once

#include <string>
#include <vector>

#include "host/headless/HeadlessHost.h"
#include "machine/Machine.h"

namespace ds {

// The headless host with keys queued as a test writes them.
class FakeHost : public HeadlessHost {
public:
    using Tone = ToneRecord;

    // Queues each character as its own key.
    FakeHost& type(const std::string& text) {
        for (char c : text) addKey(KeyEvent{static_cast<std::uint8_t>(c), 0});
        return *this;
    }
    FakeHost& press(std::uint8_t scanCode) {
        addKey(KeyEvent{0, scanCode});
        return *this;
    }
    FakeHost& key(std::uint8_t ch) {
        addKey(KeyEvent{ch, 0});
        return *this;
    }
};

// A machine on the graphics screen as the program sets it up: key line off.
inline void enterGraphicsScreen(Machine& m) {
    m.functionKeyLineOff();
    m.setScreenMode(ScreenMode::Graphics);
}

// A machine on the 80-column text screen with the key line off.
inline void enterTextScreen(Machine& m) {
    m.functionKeyLineOff();
    m.setScreenMode(ScreenMode::Text);
    m.setTextWidth(80);
}

}  // namespace ds
