#pragma once

#include <SDL.h>

namespace ds {

// On X, SDL asks the window manager to take a window to or from the whole
// screen and then takes the new size as done. With no window manager
// nobody does it: the X window keeps its size while SDL lays out for the
// other one, and part of the page is cut. This makes the X window the size
// and place SDL reports, so that the layout from SDL's size is right; with
// a window manager the two agree already. Elsewhere it does nothing.
void fitX11WindowToSdl(SDL_Window* window);

}  // namespace ds
