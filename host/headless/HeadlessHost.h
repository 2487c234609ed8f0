#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "base/Key.h"
#include "machine/Host.h"

namespace ds {

struct ToneRecord {
    double startMs;
    int hz;
    int milliseconds;
    friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

// A host without a window: keys come from a list, tones go into a log, and
// the clock is virtual, so every wait returns at once with the time advanced.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(std::vector<KeyEvent> keys = {}) : keys_(std::move(keys)) {}

    void setKeys(std::vector<KeyEvent> keys) {
        keys_ = std::move(keys);
        next_ = 0;
    }

    std::optional<KeyEvent> pollKey() override { return nextKey(); }
    KeyEvent waitKey() override { return nextKey(); }
    void present(const DisplayState& display) override {
        ++presents_;
        if (watcher_) watcher_(display);
    }
    void startTone(int hz, int milliseconds) override {
        tones_.push_back(ToneRecord{nowMs_, hz, milliseconds});
    }
    double nowMs() override { return nowMs_; }
    void sleepUntilMs(double t) override {
        if (t > nowMs_) nowMs_ = t;
    }

    // Called with the screen each time the program presents it.
    void watchPresents(std::function<void(const DisplayState&)> watcher) { watcher_ = std::move(watcher); }

    std::size_t keysTaken() const { return next_; }
    std::size_t keysLeft() const { return keys_.size() - next_; }
    const std::vector<ToneRecord>& tones() const { return tones_; }
    long presents() const { return presents_; }

private:
    // The script's end is the end of the run: the program would wait forever.
    KeyEvent nextKey() {
        if (next_ >= keys_.size()) throw NoMoreKeys{};
        return keys_[next_++];
    }

    std::vector<KeyEvent> keys_;
    std::size_t next_ = 0;
    double nowMs_ = 0;
    std::vector<ToneRecord> tones_;
    long presents_ = 0;
    std::function<void(const DisplayState&)> watcher_;
};

}  // namespace ds
