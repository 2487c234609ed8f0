#include "host/sdl/SdlKeys.h"

namespace ds {

// SDL numbers its scancodes by USB HID usage, as PhysicalKey does.
static_assert(SDL_SCANCODE_A == static_cast<int>(PhysicalKey::A));
static_assert(SDL_SCANCODE_Z == static_cast<int>(PhysicalKey::Z));
static_assert(SDL_SCANCODE_0 == static_cast<int>(PhysicalKey::Digit0));
static_assert(SDL_SCANCODE_RETURN == static_cast<int>(PhysicalKey::Enter));
static_assert(SDL_SCANCODE_F1 == static_cast<int>(PhysicalKey::F1));
static_assert(SDL_SCANCODE_F12 == static_cast<int>(PhysicalKey::F12));
static_assert(SDL_SCANCODE_PRINTSCREEN == static_cast<int>(PhysicalKey::PrintScreen));
static_assert(SDL_SCANCODE_UP == static_cast<int>(PhysicalKey::Up));
static_assert(SDL_SCANCODE_NUMLOCKCLEAR == static_cast<int>(PhysicalKey::NumLock));
static_assert(SDL_SCANCODE_KP_0 == static_cast<int>(PhysicalKey::Keypad0));
static_assert(SDL_SCANCODE_KP_PERIOD == static_cast<int>(PhysicalKey::KeypadPeriod));
static_assert(SDL_SCANCODE_NONUSBACKSLASH == static_cast<int>(PhysicalKey::NonUsBackslash));
static_assert(SDL_SCANCODE_RGUI == static_cast<int>(PhysicalKey::RightGui));

PhysicalKey physicalKeyOf(SDL_Scancode scancode) { return static_cast<PhysicalKey>(scancode); }

Modifiers modifiersOf(Uint16 mod) {
    Modifiers m;
    m.shift = (mod & KMOD_SHIFT) != 0;
    m.ctrl = (mod & KMOD_CTRL) != 0;
    // The right Alt key is AltGr on many layouts, where it types characters;
    // it only counts as Alt where the layout does not say so.
    m.alt = (mod & KMOD_LALT) != 0 || ((mod & KMOD_RALT) != 0 && (mod & KMOD_MODE) == 0);
    return m;
}

}  // namespace ds
