#include "host/sdl/SdlPointer.h"

namespace ds {

namespace {

// The page pixel at window position (x, y), in the window's units; the
// screen is laid out in its pixels, finer on a high-density display.
PagePointer pointerAt(SDL_Window* window, bool integerScaling, int x, int y) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (w <= 0 || h <= 0) return {};
    const ScreenRect shown = layoutScreen(pw, ph, integerScaling);
    return pagePixelAt(shown, (x + 0.5) * pw / w, (y + 0.5) * ph / h);
}

}  // namespace

std::optional<Point> SdlPointer::handle(const SDL_Event& e, SDL_Window* window, bool integerScaling) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return drag_.press(pointerAt(window, integerScaling, e.button.x, e.button.y));
        case SDL_MOUSEMOTION:
            if (!(e.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return drag_.move(pointerAt(window, integerScaling, e.motion.x, e.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) drag_.release();
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace ds
