#pragma once

#include <vector>

#include "host/ScreenScale.h"

namespace ds {

// A rectangle of screen pixels, corners included.
struct ScreenBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// The parts of the screen that differ between two frames, each in a box of
// its own: changes less than a character cell apart share a box, so that the
// cursor dot and the coordinates on the StatusRow are two small boxes, not
// one that spans the rows between them. In order of their top rows.
std::vector<ScreenBox> changedRegions(ScreenFrame before, ScreenFrame now);

}  // namespace ds
