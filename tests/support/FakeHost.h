#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

    // A host draws a frame only when the generation moved since the last
    // one; so a frame with the generation unchanged must show what the last
    // one showed, or a change was made without touch() and the window would
    // keep showing the screen before it. Every test on this host checks it.
    void present(const DisplayState& d) override {
        HeadlessHost::present(d);
        if (shown_ && d.generation == shown_->generation) {
            if (!sameScreen(*shown_, d)) ADD_FAILURE() << "the screen changed without a new generation";
            return;
        }
        shown_ = d;
    }

private:
    // What a host shows: the bytes of the page that are displayed, the text
    // screen, and the cursor where the text screen shows it.
    static bool sameScreen(const DisplayState& a, const DisplayState& b) {
        const bool cursorShown = a.mode == ScreenMode::Text && a.textCursorVisible;
        const auto sameCell = [](const TextCell& x, const TextCell& y) { return x.ch == y.ch && x.attr == y.attr; };
        const auto sameBank = [&](int bank) {
            const auto from = a.canvas.bytes.begin() + bank * kBankSize;
            return std::equal(from, from + kDisplayedBankBytes, b.canvas.bytes.begin() + bank * kBankSize);
        };
        return a.mode == b.mode && sameBank(0) && sameBank(1) && a.text.border == b.text.border &&
               std::equal(a.text.cells.begin(), a.text.cells.end(), b.text.cells.begin(), sameCell) &&
               a.textCursorVisible == b.textCursorVisible && a.textWidth == b.textWidth &&
               a.functionKeyLineOn == b.functionKeyLineOn && a.functionKeyStrings == b.functionKeyStrings &&
               a.colourSelect == b.colourSelect &&
               (!cursorShown || (a.printRow == b.printRow && a.printCol == b.printCol));
    }
    std::optional<DisplayState> shown_;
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
