#pragma once

#include <SDL.h>

namespace ds {

// The system's cursor over the window: hidden while keys are typed, shown
// again as soon as the mouse moves, as editors do. A finger's touches (the
// mouse SDL makes of them) leave it as it is.
class SystemCursor {
public:
    void handle(const SDL_Event& event);

private:
    void show(bool on);

    bool shown_ = true;
};

}  // namespace ds
