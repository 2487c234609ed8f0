/*
 * Replays the key list through an index, so that taken keys stay in the list and the index doubles
 * as their count.
 */
#include "host/headless/HeadlessHost.h"

namespace ds {

void HeadlessHost::setKeys(std::vector<KeyEvent> keys) {
    keys_ = std::move(keys);
    next_ = 0;
}

std::optional<KeyEvent> HeadlessHost::pollKey() {
    if (next_ >= keys_.size()) return std::nullopt;
    return waitKey();
}

KeyEvent HeadlessHost::waitKey() {
    if (next_ >= keys_.size()) throw NoMoreKeys{};
    return keys_[next_++];
}

void HeadlessHost::startTone(int hz, int milliseconds) {
    ++toneCount_;
    // toneCount_ still includes the records dropped here.
    if (tones_.size() == kKeptTones) tones_.pop_front();
    tones_.push_back(ToneRecord{nowMs_, hz, milliseconds});
}

}  // namespace ds
