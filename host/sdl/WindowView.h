#pragma once

#include "host/ScreenScale.h"
#include "raster/ScreenRender.h"

namespace ds {

// One way of getting the screen into the window.
class WindowView {
public:
    virtual ~WindowView() = default;

    // Shows `frame` with the border colour around it, laid out as
    // layoutScreen does. `whole`: the window may show anything (it was
    // uncovered or resized), so every pixel is drawn again.
    virtual void show(ScreenFrame frame, Rgb border, bool integerScaling, bool whole) = 0;
};

}  // namespace ds
