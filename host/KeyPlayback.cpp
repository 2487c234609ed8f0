/*
 * Hands out stored keys one by one against a clock that the caller supplies.
 */
#include "host/KeyPlayback.h"

#include <limits>

namespace ds {

KeyPlayback::KeyPlayback(std::vector<KeyEvent> keys, double keysPerSecond, double startMs)
    : keys_(std::move(keys)), intervalMs_(1000.0 / keysPerSecond), dueMs_(startMs + intervalMs_) {}

std::optional<KeyEvent> KeyPlayback::take(double nowMs) {
    if (!playing() || nowMs < dueMs_) return std::nullopt;
    // At 4 keys per second, a key taken at 1100 ms makes the next due at 1350.
    dueMs_ = nowMs + intervalMs_;
    return keys_[next_++];
}

double KeyPlayback::nextKeyMs() const { return playing() ? dueMs_ : std::numeric_limits<double>::infinity(); }

}  // namespace ds
