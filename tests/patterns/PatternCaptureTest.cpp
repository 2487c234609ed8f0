#include <gtest/gtest.h>

#include <algorithm>

#include "patterns/PatternSizeEstimate.h"
#include "support/PatternSession.h"

namespace ds::testing {
namespace {

const std::string kLegend = statusLegendText();

// Leftovers of earlier work in the PatternImage, to see what a capture keeps.
PatternImage leftovers() {
    PatternImage p;
    for (int i = 0; i < kPatternWords; ++i) p[i] = static_cast<std::uint16_t>(0x9E37 * (i + 1));
    return p;
}

// Marks the first corner with Alt-S and captures with Alt-F at the second;
// the whole drawing area holds an irregular picture.
struct Capture {
    PatternSession s;
    Canvas picture;
    long beepsOfAltF = 0;

    Capture(Point anchor, Point second) {
        paintTexture(s.canvas(), 0, 0, 639, 191);
        picture = s.canvas();
        s.pattern() = leftovers();
        s.goTo(anchor).press(scan::AltS).goTo(second);
        s.run();
        const long before = s.beeps();
        s.press(scan::AltF);
        s.run();
        beepsOfAltF = s.beeps() - before;
    }
};

TEST(PatternSizeEstimate, CountsOneRowAndColumnShort) {
    struct Case {
        Point a, b;
        int estimate;
    } cases[] = {
        {{0, 0}, {639, 49}, 3924},                               // full width, 50 rows
        {{0, 0}, {639, 50}, 4004},                               // 51 rows
        {{0, 0}, {160, 191}, 3824},                              // full height, 161 columns
        {{0, 0}, {161, 191}, 4015}, {{161, 191}, {0, 0}, 4015},  // either corner may come first
        {{0, 7}, {639, 7}, 4},                                   // one row: dy = 0
        {{9, 0}, {9, 191}, 4},                                   // one column: dx = 0 gives no bytes per row
        {{0, 0}, {8, 100}, 104},                                 // dx = 8 needs two bytes a row, counts one
    };
    for (const auto& c : cases) EXPECT_EQ(patternSizeEstimate(c.a, c.b), c.estimate) << c.b.x << "," << c.b.y;
}

TEST(PatternCapture, TheEstimateDecidesAndTheRestOfTheImageStays) {
    struct Case {
        Point anchor, second;
        bool accepted;
    } cases[] = {
        {{0, 10}, {639, 58}, true},                                   // 640 x 49
        {{0, 0}, {639, 49}, true},                                    // 640 x 50, the widest allowed
        {{0, 0}, {639, 50}, false},    {{0, 0}, {160, 191}, true},    // 161 x 192, the tallest allowed
        {{0, 0}, {161, 191}, false},   {{639, 191}, {479, 0}, true},  // corners the other way round
        {{639, 191}, {478, 0}, false}, {{0, 120}, {639, 120}, true},  // one row
        {{300, 0}, {300, 191}, true},                                 // one column
        {{10, 10}, {17, 10}, true},                                   // 5 bytes: half of word 2 is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.anchor.x << "," << c.anchor.y << " - " << c.second.x << "," << c.second.y);
        Capture cap(c.anchor, c.second);
        PatternSession& s = cap.s;
        EXPECT_TRUE(s.host.showed("START PATTERN            "));
        EXPECT_EQ(rowsOf(s.drawing()), rowsOf(cap.picture));  // and the dot is shown
        EXPECT_EQ(s.statusRow().substr(0, 25), kLegend + "   ");
        EXPECT_EQ(s.statusRow().substr(65, 13), coordinatesText(c.second));
        std::vector<std::uint8_t> expected = patternBytes(leftovers());
        if (c.accepted) {
            const auto rect = arrayOf(cap.picture, std::min(c.anchor.x, c.second.x), std::min(c.anchor.y, c.second.y),
                                      std::max(c.anchor.x, c.second.x), std::max(c.anchor.y, c.second.y));
            std::copy(rect.begin(), rect.end(), expected.begin());
        }
        EXPECT_EQ(patternBytes(s.pattern()), expected);
        EXPECT_EQ(s.host.showed("PATTERN HAS BEEN SET !   "), c.accepted);
        EXPECT_EQ(s.host.showed("PATTERN TOO LARGE !      "), !c.accepted);
        EXPECT_EQ(cap.beepsOfAltF, c.accepted ? 3 : 4);
    }
}

// The dot stands on the second corner while Alt-F is pressed; the capture
// holds the picture's pixel there, lit or not, and the page is as before.
TEST(PatternCapture, NeverHoldsTheCursorDot) {
    struct Case {
        Point anchor, second;
        bool lit;
    } cases[] = {
        {{3, 5}, {22, 14}, true},  {{3, 5}, {22, 14}, false},  {{22, 14}, {3, 5}, true},
        {{22, 14}, {3, 5}, false}, {{40, 30}, {40, 30}, true}, {{40, 30}, {40, 30}, false},  // one pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.second.x << "," << c.second.y << " lit " << c.lit);
        PatternSession s;
        paintTexture(s.canvas(), 0, 0, 60, 40);
        s.canvas().setPixel(c.second.x, c.second.y, c.lit);
        const Canvas picture = s.canvas();
        s.goTo(c.anchor).press(scan::AltS).goTo(c.second).press(scan::AltF);
        s.run();
        const auto rect = arrayOf(picture, std::min(c.anchor.x, c.second.x), std::min(c.anchor.y, c.second.y),
                                  std::max(c.anchor.x, c.second.x), std::max(c.anchor.y, c.second.y));
        const auto got = patternBytes(s.pattern());
        EXPECT_TRUE(std::equal(rect.begin(), rect.end(), got.begin()));
        EXPECT_EQ(rowsOf(s.drawing()), rowsOf(picture));
    }
}

}  // namespace
}  // namespace ds::testing
