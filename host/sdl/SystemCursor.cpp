/*
 * Turns key and mouse events into one shown-or-hidden state for the cursor.
 */
#include "host/sdl/SystemCursor.h"

namespace ds {

void SystemCursor::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: show(false); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) show(true);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID) show(true);
            break;
        default: break;
    }
}

void SystemCursor::show(bool on) {
    // Motion arrives in long runs, so SDL is called only when the state changes.
    if (on == shown_) return;
    shown_ = on;
    SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace ds
