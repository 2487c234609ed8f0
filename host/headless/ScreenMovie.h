#pragma once

#include <cstdint>
#include <vector>

#include "codecs/gif/GifEncoder.h"
#include "host/ScreenScale.h"
#include "raster/DisplayState.h"

namespace ds {

enum class MovieSize {
    // 1280 x 960: each screen pixel 2 wide and 4 or 5 high, so that every
    // row of the screen stays where it is at the 4:3 shape.
    Shown,
    // 3200 x 2400: each screen pixel an exact block of 5 x 12.
    Blocks,
};

// An animated GIF of the screen, made as the program presents it and handed
// to its sink frame by frame. A frame is taken wherever the screen changed
// since the last, holding only what changed, a GIF image for each region of
// change (the first frame is the whole screen). A frame lasts as long as the
// screen stood, on the movie's clock.
class ScreenMovie {
public:
    static constexpr double kMsPerKey = 100;
    static constexpr int kLastFrameCs = 300;  // the end, held before the loop starts again

    // The movie's clock: the program's own, and a tenth of a second for each
    // key it has taken (a key script's keys come at no time at all).
    static double clockMs(double programMs, std::size_t keysTaken) {
        return programMs + kMsPerKey * static_cast<double>(keysTaken);
    }

    ScreenMovie(GifSink sink, MovieSize size);

    // The screen as the program presents it at `movieMs`.
    void look(const DisplayState& display, double movieMs);

    // Ends the movie with the screen as it is now; false when any of it
    // could not be made or taken by the sink.
    [[nodiscard]] bool finish(const DisplayState& display, double movieMs);

private:
    void flushPending(double untilMs);
    std::vector<GifImage> changedImages() const;

    ScreenScale scale_;
    GifEncoder gif_;
    std::vector<std::uint8_t> shown_;   // colour numbers of the last frame, 640 x 200
    std::vector<std::uint8_t> screen_;  // the screen looked at now
    std::vector<GifImage> pending_;     // the last frame, waiting to learn how long it lasts
    double pendingSinceMs_ = 0;
    std::uint64_t generation_ = 0;
    bool looked_ = false;
};

}  // namespace ds
