#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "base/Key.h"

namespace ds {

// The keys of a script at a pace a person can follow: each key comes one
// interval after the one before was taken, so a slow tool never makes the
// keys behind it come in a burst.
class KeyPlayback {
public:
    KeyPlayback(std::vector<KeyEvent> keys, double keysPerSecond, double startMs);

    bool playing() const { return next_ < keys_.size(); }
    // The next key, once its time has come.
    std::optional<KeyEvent> take(double nowMs);
    // When the next key comes; infinity once every key is taken.
    double nextKeyMs() const;

private:
    std::vector<KeyEvent> keys_;
    std::size_t next_ = 0;
    double intervalMs_;
    double dueMs_;
};

}  // namespace ds
