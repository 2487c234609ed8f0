#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "codecs/gif/GifEncoder.h"
#include "raster/DisplayState.h"

namespace ds {

// An animated GIF of the screen as a replay goes: a look at the screen
// before each key, a frame only where it changed since the last (just the
// rectangle that changed), each screen pixel a block of 5 x 12 square
// pixels so that the screen has its 4:3 shape. A frame lasts as long as the
// screen stayed the same: a tenth of a second for each key, plus the time
// the program waited on its own clock.
class ScreenMovie {
public:
    static constexpr double kMsPerKey = 100;
    static constexpr int kLastFrameCs = 300;  // the end, held before the loop starts again

    ScreenMovie();

    // The screen as it is before the next key, at `nowMs` on the program's clock.
    void look(const DisplayState& display, double nowMs);

    // The file, the screen as it is now its last frame; nullopt when it
    // could not be made.
    std::optional<std::vector<std::uint8_t>> finish(const DisplayState& display, double nowMs);

    int frames() const { return frames_; }

private:
    void flushPending(double untilMs);

    GifEncoder gif_;
    std::vector<std::uint8_t> shown_;   // colour numbers of the last frame, 640 x 200
    std::vector<std::uint8_t> screen_;  // the screen looked at now
    std::optional<GifFrame> pending_;   // waiting to learn how long it lasts
    double pendingSinceMs_ = 0;
    double movieMs_ = 0;                // the movie's own clock
    double lastLookMs_ = 0;
    bool looked_ = false;
    int frames_ = 0;
};

}  // namespace ds
