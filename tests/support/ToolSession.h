#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/EditorSession.h"

namespace ds::testing {

// The editor on a plain fake host, with no drive of its own.
struct ToolSession : EditorSession<ToolSession> {
    std::string rightZone() const { return statusRow().substr(kRightZoneColumn - 1, 13); }
};

// A page with the given pixels lit.
inline Canvas canvasWith(const PixelSet& lit) {
    Canvas c;
    for (auto [x, y] : lit) c.setPixel(x, y, true);
    return c;
}

// Rows 0-191 of the page hold exactly `lit`, plus the CursorDot at the cursor.
inline void expectPage(ToolSession& s, const PixelSet& lit) {
    Canvas expected = canvasWith(lit);
    expected.invertPixel(s.cursor().x, s.cursor().y);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) ASSERT_EQ(s.canvas().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

}  // namespace ds::testing
