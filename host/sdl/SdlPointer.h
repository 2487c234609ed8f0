#pragma once

#include <SDL.h>

#include <optional>

#include "base/Point.h"

namespace ds {

// The mouse, and a finger on a touch screen (SDL gives it as the mouse), as
// the pointer on the page: a press on the screen puts it on the pixel under
// it, and while the button stays down every move to another pixel does,
// clamped to the page's edge when the drag leaves the screen.
class SdlPointer {
public:
    // The page pixel the event puts the pointer on, if any, for a window
    // whose screen is laid out with or without integer scaling.
    std::optional<Point> handle(const SDL_Event& event, SDL_Window* window, bool integerScaling);
    // The window lost the mouse or the focus: a drag ends.
    void release() { dragging_ = false; }

private:
    std::optional<Point> moveTo(Point pixel);

    bool dragging_ = false;
    std::optional<Point> last_;
};

}  // namespace ds
