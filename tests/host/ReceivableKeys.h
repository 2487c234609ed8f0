#pragma once

#include <set>
#include <vector>

#include "base/Key.h"
#include "host/KeyMapping.h"

namespace ds::testing {

// Every key the desktop can hand to the program: what each key of the
// keyboard delivers with any modifiers and either Num Lock state, every
// character code (typed by the layout or as an Alt + keypad code), and the
// close box.
inline std::vector<KeyEvent> receivableKeys() {
    std::set<std::pair<int, int>> seen;
    std::vector<KeyEvent> keys;
    auto add = [&](KeyEvent k) {
        if (seen.insert({k.ch, k.scan}).second) keys.push_back(k);
    };
    for (int code = 0; code < 256; ++code)
        for (int mods = 0; mods < 8; ++mods)
            for (bool numLock : {false, true}) {
                const Modifiers m{(mods & 1) != 0, (mods & 2) != 0, (mods & 4) != 0};
                const KeyAction a = mapKeyPress(static_cast<PhysicalKey>(code), m, numLock);
                if (a.kind == KeyActionKind::Deliver) add(a.key);
            }
    for (int ch = 1; ch < 256; ++ch) add(KeyEvent{static_cast<std::uint8_t>(ch), 0});
    add(KeyEvent{0, kCloseRequestScan});
    return keys;
}

}  // namespace ds::testing
