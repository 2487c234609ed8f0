#pragma once

#include <deque>
#include <optional>

#include "machine/Host.h"

namespace ds {

// Keys from a list, a virtual clock that jumps instead of sleeping, no
// screen and no sound: for driving the core without a person or a window.
class KeyListHost : public Host {
public:
    std::deque<KeyEvent> keys;
    double clockMs = 0;

    std::optional<KeyEvent> pollKey() override {
        if (keys.empty()) return std::nullopt;
        KeyEvent k = keys.front();
        keys.pop_front();
        return k;
    }
    KeyEvent waitKey() override {
        if (keys.empty()) throw NoMoreKeys{};
        return *pollKey();
    }
    void present(const DisplayState&) override {}
    void startTone(int, int) override {}
    double nowMs() override { return clockMs; }
    void sleepUntilMs(double t) override {
        if (t > clockMs) clockMs = t;
    }
};

}  // namespace ds
