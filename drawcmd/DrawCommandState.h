#pragma once

namespace ds {

// The part of the pen that lives beside LastPoint: the drawing colour, and the
// scale and angle that persist from one command string to the next. The
// caller owns it, so the editor can keep one instance for the whole run.
struct DrawCommandState {
    int colour = 1;  // 0 clears pixels, 1 lights them; set by C only
    int scale = 0;   // 0 = none, else 1..255 quarters
    int angle = 0;   // 0..3 quarter turns counter-clockwise
};

}  // namespace ds
