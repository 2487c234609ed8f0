#pragma once

#include <functional>

#include "host/Host.h"

namespace ds::soak {

// A host whose keys come from a callback, asked each time the program wants
// one (so the callback sees the program at every key it waits for); tones
// go nowhere and the clock is virtual.
class SoakHost final : public Host {
public:
    explicit SoakHost(std::function<KeyEvent()> nextKey) : nextKey_(std::move(nextKey)) {}

    std::optional<KeyEvent> pollKey() override { return nextKey_(); }
    KeyEvent waitKey() override { return nextKey_(); }
    void present(const DisplayState&) override {}
    void startTone(int, int) override {}
    double nowMs() override { return nowMs_; }
    void sleepUntilMs(double t) override {
        if (t > nowMs_) nowMs_ = t;
    }

private:
    std::function<KeyEvent()> nextKey_;
    double nowMs_ = 0;
};

}  // namespace ds::soak
