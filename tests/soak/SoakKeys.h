#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "base/Key.h"

namespace ds::soak {

// A seeded endless stream of keys, weighted towards the keys the program
// binds and the answers its questions take: whole dialogs now and then
// (saves and loads under names from a small pool, so that loads find what
// was saved; pattern files; fonts with lettering; help pages), single keys
// in between, and now and then a key nothing expects.
class SoakKeys {
public:
    explicit SoakKeys(std::uint64_t seed) : random_(seed) {}

    KeyEvent next();
    // The answers that take the program from its title into the editor.
    void queueStartup();

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    void queueDialog();
    void queueName();
    void queueText(const std::string& text);
    KeyEvent singleKey();

    std::mt19937_64 random_;
    std::deque<KeyEvent> queued_;
};

}  // namespace ds::soak
