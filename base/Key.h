#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/Point.h"

namespace ds {

// Host-side requests that are not keys of the old keyboard: the window's
// close box, and the pointer put on a page pixel (with the extras).
inline constexpr std::uint8_t kCloseRequestScan = 0xFF;
inline constexpr std::uint8_t kPointScan = 0xFD;

// One input event: a key as the keyboard delivers it, a character code or
// character 0 and the extended ScanCode; or the pointer on page pixel x, y.
struct KeyEvent {
    std::uint8_t ch = 0;
    std::uint8_t scan = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;

    bool isPoint() const { return ch == 0 && scan == kPointScan; }
    Point point() const { return Point{x, y}; }
};

// The pointer event for page pixel `at`, which must fit 16 bits.
inline KeyEvent pointEvent(Point at) {
    return KeyEvent{0, kPointScan, static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y)};
}

namespace scan {
inline constexpr std::uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41, F8 = 0x42,
                              F9 = 0x43, F10 = 0x44;
inline constexpr std::uint8_t Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D, End = 0x4F, Down = 0x50,
                              PgDn = 0x51, Ins = 0x52, Del = 0x53;
inline constexpr std::uint8_t ShiftF1 = 0x54, CtrlF1 = 0x5E, AltF1 = 0x68;
inline constexpr std::uint8_t CtrlLeft = 0x73, CtrlRight = 0x74, CtrlEnd = 0x75, CtrlPgDn = 0x76, CtrlHome = 0x77,
                              CtrlPgUp = 0x84;
inline constexpr std::uint8_t CtrlF2 = 0x5F, CtrlF3 = 0x60, CtrlF4 = 0x61, CtrlF5 = 0x62, CtrlF7 = 0x64, CtrlF8 = 0x65,
                              CtrlF9 = 0x66, CtrlF10 = 0x67;
inline constexpr std::uint8_t AltE = 0x12, AltT = 0x14, AltI = 0x17, AltO = 0x18, AltP = 0x19, AltS = 0x1F, AltD = 0x20,
                              AltF = 0x21, AltG = 0x22, AltH = 0x23, AltL = 0x26, AltC = 0x2E;
}  // namespace scan

// The KeyString of one poll: empty, one character, or NUL + ScanCode. It is
// still the text the program compares and echoes, so it stays a string.
struct KeyString : std::string {
    using std::string::string;
    KeyString(std::string text) : std::string(std::move(text)) {}

    static KeyString extended(std::uint8_t scanCode) { return KeyString{'\0', static_cast<char>(scanCode)}; }

    // A function, cursor, Ctrl-function or Alt-letter key.
    bool isExtended() const { return size() == 2 && front() == '\0'; }
    // Its ScanCode; only for an extended key.
    std::uint8_t scanCode() const { return static_cast<std::uint8_t>((*this)[1]); }
};

inline KeyString keyStringOf(KeyEvent k) {
    if (k.ch != 0) return KeyString(1, static_cast<char>(k.ch));
    return KeyString::extended(k.scan);
}

// The KeyString a wait that follows the pointer gives for a pointer event;
// the page pixel is kept beside it (KeyboardState::pointedAt).
inline bool isPointKeyString(const KeyString& k) {
    return k.size() == 2 && k[0] == '\0' && static_cast<std::uint8_t>(k[1]) == kPointScan;
}

}  // namespace ds
