#pragma once

#include <functional>

#include "machine/Host.h"

namespace ds::soak {

// A host whose keys come from a callback, asked each time the program wants
// one (so the callback sees the program at every key it waits for); tones
// go nowhere and the clock is virtual. `onPause`, when given, is called at
// every timed wait (a message stands on the screen just then).
class SoakHost final : public Host {
public:
    explicit SoakHost(std::function<KeyEvent()> nextKey, std::function<void()> onPause = {})
        : nextKey_(std::move(nextKey)), onPause_(std::move(onPause)) {}

    std::optional<KeyEvent> pollKey() override { return nextKey_(); }
    KeyEvent waitKey() override { return nextKey_(); }
    void present(const DisplayState&) override {}
    void startTone(int, int) override {}
    double nowMs() override { return nowMs_; }
    void sleepUntilMs(double t) override {
        if (onPause_) onPause_();
        if (t > nowMs_) nowMs_ = t;
    }

private:
    std::function<KeyEvent()> nextKey_;
    std::function<void()> onPause_;
    double nowMs_ = 0;
};

}  // namespace ds::soak
