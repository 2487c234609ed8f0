#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/EditorSession.h"

namespace ds::testing {

// Keys of the old keyboard that the tools use, as FakeHost scan codes.
namespace key {
inline constexpr std::uint8_t CtrlF2 = 0x5F, CtrlF7 = 0x64, CtrlF8 = 0x65, CtrlF9 = 0x66,
                              CtrlF10 = 0x67;
inline constexpr std::uint8_t AltC = 0x2E, AltD = 0x20, AltE = 0x12, AltG = 0x22, AltH = 0x23;
inline constexpr std::uint8_t Esc = 27, Enter = 13;
}  // namespace key

// The editor on a plain fake host, with no drive of its own.
struct ToolSession : EditorSession<ToolSession> {
    std::string rightZone() const { return statusRow().substr(kRightZoneColumn - 1, 13); }
};

// A page with the given pixels lit.
inline Canvas canvasWith(const Pixels& lit) {
    Canvas c;
    for (auto [x, y] : lit) c.setPixel(x, y, true);
    return c;
}

// Rows 0-191 of the page hold exactly `lit`, plus the CursorDot at the cursor.
inline void expectPage(ToolSession& s, const Pixels& lit) {
    Canvas expected = canvasWith(lit);
    expected.invertPixel(s.cursor().x, s.cursor().y);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x)
            ASSERT_EQ(s.canvas().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

inline Pixels wholeDrawingArea() {
    Pixels all;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) all.insert({x, y});
    return all;
}

}  // namespace ds::testing
