/*
 * Checks that entering the graphics screen clears a canvas filled with 0xFF, sets colourSelect and
 * leaves text printing at the cursor working.
 */
#include <gtest/gtest.h>

#include "display/BasicError.h"
#include "display/FakeHost.h"

namespace ds {
namespace {

TEST(ScreenModes, SmokeGraphicsSwitch) {
    FakeHost host;
    Machine m(host);
    m.canvas().bytes.fill(0xFF);
    enterGraphicsScreen(m);
    for (auto b : m.canvas().bytes) ASSERT_EQ(b, 0);
    EXPECT_EQ(m.display.colourSelect, 0x3F);
    m.positionCursor(25, 66);
    m.printText("X");
    m.printFormatted("###", 5);
    // "X" takes column 66 and "###" three more, so 70 is next.
    EXPECT_EQ(m.display.printCol, 70);
}

}  // namespace
}  // namespace ds
