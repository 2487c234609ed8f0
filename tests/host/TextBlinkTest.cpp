#include "host/TextBlink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ds {
namespace {

DisplayState textWithOneBlinkingCell() {
    DisplayState d;
    d.mode = ScreenMode::Text;
    d.text.at(25, 80).attr = 0x8E;
    return d;
}

TEST(TextBlink, BlinkingTextAlternatesEveryHalfPeriodAndSaysWhenNext) {
    const DisplayState d = textWithOneBlinkingCell();
    struct Case {
        double now;
        bool shown;
        double next;
    };
    const Case cases[] = {{0, true, 267}, {266.9, true, 267}, {267, false, 534}, {533, false, 534}, {534, true, 801}};
    for (const Case& c : cases) {
        EXPECT_EQ(blinkingTextShown(d, c.now), c.shown) << c.now;
        EXPECT_DOUBLE_EQ(nextBlinkMs(d, c.now), c.next) << c.now;
    }
}

// A display without blinking text never needs a frame of its own, and is
// always drawn in the shown phase.
TEST(TextBlink, NothingBlinksWithoutTheAttributeOrOnTheGraphicsPage) {
    DisplayState plain;
    plain.mode = ScreenMode::Text;
    DisplayState graphics = textWithOneBlinkingCell();
    graphics.mode = ScreenMode::Graphics;
    for (const DisplayState* d : {&plain, &graphics}) {
        EXPECT_TRUE(blinkingTextShown(*d, 300));
        EXPECT_TRUE(std::isinf(nextBlinkMs(*d, 300)));
    }
}

}  // namespace
}  // namespace ds
