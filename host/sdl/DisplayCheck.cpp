#include "host/sdl/DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>

#include "host/DesktopRoom.h"
#include "host/sdl/QuietStderr.h"

namespace ds {

DisplayCheck::DisplayCheck() {
    // The libraries under SDL complain on standard error about what they
    // cannot find; the program says it in its own words.
    QuietStderr quiet;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem_ = std::string("cannot open the display: ") + SDL_GetError();
        return;
    }
    open_ = true;
    if (!windowIsVisible(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER")))
        problem_ = "no display to show a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
}

DisplayCheck::~DisplayCheck() {
    if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace ds
