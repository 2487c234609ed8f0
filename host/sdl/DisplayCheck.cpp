#include "host/sdl/DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>

#include "host/DesktopRoom.h"
#include "host/sdl/QuietStderr.h"

namespace ds {

std::optional<std::string> missingDisplay() {
    std::optional<std::string> problem;
    QuietStderr quiet;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = std::string("cannot open the display: ") + SDL_GetError();
    } else {
        if (!windowIsVisible(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER")))
            problem = "no display to show a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Quit();
    return problem;
}

}  // namespace ds
