/*
 * Translates SDL's scancodes and modifier bits into the program's key types.
 */
#pragma once

#include <SDL.h>

#include "host/KeyMapping.h"

namespace ds {

PhysicalKey physicalKeyOf(SDL_Scancode scancode);
Modifiers modifiersOf(Uint16 sdlMod);

}  // namespace ds
