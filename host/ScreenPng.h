#pragma once

#include <string>

#include "codecs/png/PngEncoder.h"
#include "raster/DisplayState.h"

namespace ds {

enum class ScreenShape {
    // 640 x 200, one PNG pixel per screen pixel; a pHYs chunk records their
    // 5:12 shape for the viewers that heed it.
    Stored,
    // 3200 x 2400: each screen pixel a block of 5 x 12 square pixels, so
    // every viewer shows the screen at its 4:3 shape, crisp.
    Shown,
};

// What the display shows, in its own colours, with the border colour noted
// in a text chunk ("Border").
PngPicture screenPicture(const DisplayState& display, ScreenShape shape);

// The same written to `path`; false (and no file left) when that fails.
bool writeScreenPng(const std::string& path, const DisplayState& display, ScreenShape shape);

}  // namespace ds
