#pragma once

#include "base/Point.h"
#include "host/ScreenLayout.h"

namespace ds {

// The page pixel under the pointer, and whether the pointer is on the
// screen at all; off it, the pixel at the nearest edge of the page, for a
// drag that runs past the screen.
struct PagePointer {
    Point pixel;
    bool onScreen = false;
};

// The page pixel shown at position (x, y) of an output in which the screen
// fills `shown` (as layoutScreen places it). Positions are in the output's
// pixels, measured from its corner, so the centre of output pixel X is X +
// 1/2: the pixel found is the one a nearest-neighbour scaling draws there.
PagePointer pagePixelAt(ScreenRect shown, double x, double y);

}  // namespace ds
