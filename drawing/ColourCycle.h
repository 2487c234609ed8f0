#pragma once

namespace ds {

// The ForegroundColour after `colour` in the cycle 1-7, 9-15: never black,
// never 8.
constexpr int nextForegroundColour(int colour) {
    int next = colour + 1;
    if (next > 15) next = 1;
    if (next == 8) next = 9;
    return next;
}

}  // namespace ds
