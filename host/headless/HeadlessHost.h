#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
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

// A host without a window: keys come from a list, tones are counted and the
// latest kept, and the clock is virtual, so every wait returns at once with
// the time advanced.
class HeadlessHost : public Host {
public:
    // However long the run, only this many of the latest tones are kept.
    static constexpr std::size_t kKeptTones = 256;

    explicit HeadlessHost(std::vector<KeyEvent> keys = {}) : keys_(std::move(keys)) {}

    // The keys from here on; the count of keys taken starts again.
    void setKeys(std::vector<KeyEvent> keys);
    // One more key after those queued.
    void addKey(KeyEvent key) { keys_.push_back(key); }

    // A key while any is left; none once the list is used up.
    std::optional<KeyEvent> pollKey() override;
    // The list's end is the end of the run: the program would wait forever.
    KeyEvent waitKey() override;
    void present(const DisplayState& display) override {
        ++presents_;
        if (watcher_) watcher_(display);
    }
    void startTone(int hz, int milliseconds) override;
    double nowMs() override { return nowMs_; }
    void sleepUntilMs(double t) override {
        if (t > nowMs_) nowMs_ = t;
    }
    // Sets the clock, backwards too: for a run that starts again.
    void setNowMs(double t) { nowMs_ = t; }

    // Called with the screen each time the program presents it.
    void watchPresents(std::function<void(const DisplayState&)> watcher) { watcher_ = std::move(watcher); }

    std::size_t keysTaken() const { return next_; }
    std::size_t keysLeft() const { return keys_.size() - next_; }
    // The latest tones started, oldest first (at most kKeptTones).
    std::vector<ToneRecord> tones() const { return {tones_.begin(), tones_.end()}; }
    // Every tone started since the host was made.
    long toneCount() const { return toneCount_; }
    long presents() const { return presents_; }

private:
    std::vector<KeyEvent> keys_;
    std::size_t next_ = 0;
    double nowMs_ = 0;
    std::deque<ToneRecord> tones_;
    long toneCount_ = 0;
    long presents_ = 0;
    std::function<void(const DisplayState&)> watcher_;
};

}  // namespace ds
