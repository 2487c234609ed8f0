/*
 * Compares the X window's real size with the one SDL reports and, where they differ, moves and
 * resizes it through Xlib.
 */
#include "host/sdl/X11WindowFit.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace ds {

void fitX11WindowToSdl(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo checks this version before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    int x = 0, y = 0, w = 0, h = 0;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so desktop full screen is caught too.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
        x = screen.x;
        y = screen.y;
    } else {
        SDL_GetWindowPosition(window, &x, &y);
    }
    SDL_GetWindowSize(window, &w, &h);
    Display* display = info.info.x11.display;
    const ::Window xWindow = info.info.x11.window;
    XWindowAttributes now;
    if (!XGetWindowAttributes(display, xWindow, &now) || (now.width == w && now.height == h)) return;
    XMoveResizeWindow(display, xWindow, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
    // Xlib buffers requests; this sends the resize now.
    XFlush(display);
#else
    (void)window;
#endif
}

}  // namespace ds
