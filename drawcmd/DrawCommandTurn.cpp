/*
 * Turns a relative pen move into a pixel offset with integer arithmetic, scaling before turning.
 */
#include "drawcmd/DrawCommandTurn.h"

namespace ds {

long aspectScaled(long v, long factor) {
    // Adding 128 rounds to nearest: 10 by 614 gives 6268 / 256 = 24, and -10 gives -24.
    long magnitude = ((v < 0 ? -v : v) * factor + 128) / 256;
    return v < 0 ? -magnitude : magnitude;
}

Offset scaleAndTurn(Offset o, int scale, int angle) {
    if (scale != 0) {
        // Integer division truncates towards zero, as the quarters must.
        o.dx = o.dx * scale / 4;
        o.dy = o.dy * scale / 4;
    }
    switch (angle & 3) {
        // An upward move (0,-10) becomes (-24,0), to the left.
        case 1: return {aspectScaled(o.dy, kWidenFactor), -aspectScaled(o.dx, kNarrowFactor)};
        case 2: return {-o.dx, -o.dy};
        case 3: return {-aspectScaled(o.dy, kWidenFactor), aspectScaled(o.dx, kNarrowFactor)};
        default: return o;
    }
}

}  // namespace ds
