/*
 * Checks the decisions on whether a desktop can show the program's 640 x 200 screen and whether
 * the window is one that a user can see. The first rests on reported sizes, with the usable area
 * converted from screen units to pixels before it is compared. The second compares the video
 * driver in use with the one asked for. Plain values go in, so no real display is needed.
 */
#include "host/DesktopRoom.h"

#include <gtest/gtest.h>

#include <string>

namespace ds {
namespace {

constexpr std::optional<AreaSize> kUnknown = std::nullopt;

TEST(DesktopRoom, RefusesExactlyWhenTheScreenDoesNotFit) {
    struct C {
        std::string what;
        DesktopReport report;
        bool fullscreen;
        bool shows;
    };
    // A report holds the display in pixels, the display in units and the usable area in units. A
    // usable size is scaled by pixels over units: 1200 units on a display of 600 pixels and 1200
    // units are 600 pixels, too few for 640. Fullscreen ignores the usable area, so 170 usable
    // rows do no harm on a display of 200. Where no size is known, the answer is yes.
    const C cases[] = {
        {"an ordinary desktop", {AreaSize{1920, 1080}, AreaSize{1920, 1080}, AreaSize{1920, 1040}}, false, true},
        {"exactly 640 x 200 usable", {AreaSize{640, 240}, AreaSize{640, 240}, AreaSize{640, 200}}, false, true},
        {"one column short", {AreaSize{800, 600}, AreaSize{800, 600}, AreaSize{639, 600}}, false, false},
        {"one row short: a panel takes the rest",
         {AreaSize{640, 240}, AreaSize{640, 240}, AreaSize{640, 199}},
         false,
         false},
        // Screen units are two pixels each: 400 x 150 units hold 800 x 300 pixels.
        {"a small high-density display", {AreaSize{800, 320}, AreaSize{400, 160}, AreaSize{400, 150}}, false, true},
        // ... and the other way round, a desktop scaled below its pixels.
        {"units larger than the pixels", {AreaSize{600, 400}, AreaSize{1200, 800}, AreaSize{1200, 800}}, false, false},
        {"fullscreen takes the whole display",
         {AreaSize{640, 200}, AreaSize{640, 200}, AreaSize{640, 170}},
         true,
         true},
        {"fullscreen on a display too small",
         {AreaSize{320, 200}, AreaSize{320, 200}, AreaSize{320, 200}},
         true,
         false},
        {"no usable area told: the whole display", {AreaSize{320, 240}, AreaSize{320, 240}, kUnknown}, false, false},
        {"only the usable area told", {kUnknown, kUnknown, AreaSize{1024, 700}}, false, true},
        {"nothing told: the open window counts", {kUnknown, kUnknown, kUnknown}, false, true},
        {"sizes of zero tell nothing", {AreaSize{0, 0}, AreaSize{0, 0}, AreaSize{0, 0}}, false, true},
    };
    for (const C& c : cases) EXPECT_EQ(desktopShowsScreen(c.report, c.fullscreen), c.shows) << c.what;
}

TEST(DesktopRoom, UsableAreaIsCountedInPixels) {
    const DesktopReport retina{AreaSize{2880, 1800}, AreaSize{1440, 900}, AreaSize{1440, 875}};
    const auto pixels = usablePixels(retina);
    // Stops the test before an empty result is read. The height then follows from 875 * 1800 / 900
    // = 1750.
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 2880);
    EXPECT_EQ(pixels->height, 1750);
}

// The drivers offscreen and dummy count as visible only when the request names the same driver, in
// upper or lower case. A null request means that none was named.
TEST(DesktopRoom, AWindowInMemoryIsNoWindowUnlessAskedFor) {
    struct C {
        const char* driver;
        const char* requested;
        bool visible;
    };
    const C cases[] = {
        {"x11", nullptr, true},           {"wayland", "wayland", true}, {"offscreen", nullptr, false},
        {"dummy", nullptr, false},        {"offscreen", "x11", false},  // asked for another that failed
        {"offscreen", "offscreen", true}, {"dummy", "DUMMY", true},
    };
    for (const C& c : cases)
        EXPECT_EQ(windowIsVisible(c.driver, c.requested), c.visible)
            << c.driver << " asked " << (c.requested ? c.requested : "(none)");
}

}  // namespace
}  // namespace ds
