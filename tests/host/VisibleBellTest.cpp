/*
 * Checks when the visible bell lights, for how long and in which colour. Times are milliseconds
 * passed in by the test, so no clock is involved: ring() gives the start and length of a tone, and
 * lit() and nextChangeMs() are then asked about chosen moments.
 */
#include "host/VisibleBell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace ds {
namespace {

struct ModeCase {
    BellMode mode;
    bool heard;
    bool flashes;
};

TEST(VisibleBell, FlashesByModeAndWhetherTheToneIsHeard) {
    const ModeCase cases[] = {{BellMode::Auto, false, true},  {BellMode::Auto, true, false},
                              {BellMode::Both, false, true},  {BellMode::Both, true, true},
                              {BellMode::None, false, false}, {BellMode::None, true, false}};
    for (const ModeCase& c : cases) {
        // A new bell for each case, so that no flash carries over from the case before.
        VisibleBell bell(c.mode);
        EXPECT_FALSE(bell.lit(0));
        bell.ring(100, 220, c.heard);
        EXPECT_EQ(bell.lit(100), c.flashes) << int(c.mode) << " heard " << c.heard;
    }
}

// Two beeps one after the other show as two flashes with a dark gap.
TEST(VisibleBell, AFlashLastsTwoThirdsOfItsTone) {
    VisibleBell bell(BellMode::Auto);
    bell.ring(1000, 220, false);
    // 220 * 2 / 3 is 146.67, so the flash ends at 1146.67: still lit at 1146, dark at 1147.
    EXPECT_TRUE(bell.lit(1146));
    EXPECT_NEAR(bell.nextChangeMs(1000), 1000 + 220 * 2.0 / 3.0, 1e-9);
    EXPECT_FALSE(bell.lit(1147));
    EXPECT_TRUE(std::isinf(bell.nextChangeMs(1147)));
    // The second tone starts just as the first ends, at 1000 + 220, which leaves it dark from
    // 1146.67 to 1220.
    bell.ring(1220, 220, false);
    EXPECT_TRUE(bell.lit(1220));
    bell.ring(2000, 0, false);
    EXPECT_FALSE(bell.lit(2000)) << "a tone of no length shows nothing";
}

TEST(VisibleBell, TheFlashColourIsFarFromEveryBorderColour) {
    for (const Rgb& c : kAdapterPalette) {
        const Rgb f = flashColour(c);
        const int distance = std::abs(f.r - c.r) + std::abs(f.g - c.g) + std::abs(f.b - c.b);
        // The bound is on the sum over the three channels, 255, so one channel may supply it
        // alone.
        EXPECT_GE(distance, 3 * 0x55) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

TEST(VisibleBell, ModesByName) {
    EXPECT_EQ(bellModeNamed("auto"), BellMode::Auto);
    EXPECT_EQ(bellModeNamed("both"), BellMode::Both);
    EXPECT_EQ(bellModeNamed("none"), BellMode::None);
    EXPECT_FALSE(bellModeNamed("Both"));
    EXPECT_FALSE(bellModeNamed(""));
}

}  // namespace
}  // namespace ds
