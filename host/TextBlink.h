#pragma once

#include "raster/DisplayState.h"

namespace ds {

// Text with the blink attribute on the TextScreen shows for half a period
// and goes dark for the other half, on the clock of the host.

// Whether blinking text is in its shown half at `nowMs`; true when nothing
// on the display blinks.
bool blinkingTextShown(const DisplayState& display, double nowMs);

// When blinking text next appears or goes dark; infinity when nothing on the
// display blinks.
double nextBlinkMs(const DisplayState& display, double nowMs);

}  // namespace ds
