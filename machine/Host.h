#pragma once

#include <optional>
#include <string>

#include "base/Key.h"
#include "raster/DisplayState.h"

namespace ds {

// What a host supplies to the core: key events, presentation, tones and time.
// Every wait of the core goes down to one of these calls.
class Host {
public:
    virtual ~Host() = default;

    // A key that is waiting, if any; never waits.
    virtual std::optional<KeyEvent> pollKey() = 0;
    // Waits until a key arrives, presenting frames meanwhile.
    virtual KeyEvent waitKey() = 0;
    // The screen has (possibly) changed; show it when convenient.
    virtual void present(const DisplayState& display) = 0;
    // Starts a tone that stops by itself; returns at once.
    virtual void startTone(int hz, int milliseconds) = 0;
    // The core's clock, in milliseconds.
    virtual double nowMs() = 0;
    // Waits until the clock reaches the given time (a virtual clock jumps).
    virtual void sleepUntilMs(double t) = 0;

    // With the extras: the picture the drawing is saved as and whether it
    // has changes not yet saved, for a window title; told when either changes.
    virtual void showPictureStatus(const std::string& /*name*/, bool /*unsaved*/) {}
};

// Thrown by a host that can deliver no more keys (the end of a key script).
struct NoMoreKeys {};

// Thrown by a host whose run must end now, wherever the program is (the
// desktop's log-out); the program keeps the drawing first.
struct EndRequested {};

}  // namespace ds
