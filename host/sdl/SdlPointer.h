#pragma once

#include <SDL.h>

#include <optional>

#include "host/PointerDrag.h"

namespace ds {

// The mouse as the pointer on the page, and a finger on a touch screen,
// which SDL hands on as the mouse.
class SdlPointer {
public:
    // The page pixel the event puts the pointer on, if any, for a window
    // whose screen is laid out with or without integer scaling.
    std::optional<Point> handle(const SDL_Event& event, SDL_Window* window, bool integerScaling);
    // The window lost the focus: a drag ends.
    void release() { drag_.release(); }

private:
    PointerDrag drag_;
};

}  // namespace ds
