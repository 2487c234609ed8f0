#pragma once

#include <string>
#include <vector>

#include "fuzz/harness/KeyListHost.h"
#include "machine/Machine.h"

namespace ds {

// A host for tests: keys from a script, a virtual clock that jumps instead
// of sleeping, and a log of the tones started.
class FakeHost : public KeyListHost {
public:
    struct Tone {
        double startMs;
        int hz;
        int ms;
        friend bool operator==(const Tone&, const Tone&) = default;
    };

    std::vector<Tone> tones;
    int presents = 0;

    // Queues each character as its own key.
    FakeHost& type(const std::string& text) {
        for (char c : text) keys.push_back(KeyEvent{static_cast<std::uint8_t>(c), 0});
        return *this;
    }
    FakeHost& press(std::uint8_t scanCode) {
        keys.push_back(KeyEvent{0, scanCode});
        return *this;
    }
    FakeHost& key(std::uint8_t ch) {
        keys.push_back(KeyEvent{ch, 0});
        return *this;
    }

    void present(const DisplayState&) override { ++presents; }
    void startTone(int hz, int ms) override { tones.push_back(Tone{clockMs, hz, ms}); }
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
