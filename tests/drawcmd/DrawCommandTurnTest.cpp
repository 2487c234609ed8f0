/*
 * Tests the arithmetic behind relative moves without a display: an offset is scaled first, then
 * turned by quarter turns, with rows and columns exchanged at the aspect factors. Positive y is
 * down.
 */
#include <gtest/gtest.h>

#include "drawcmd/DrawCommandTurn.h"

namespace ds {
namespace {

TEST(DrawCommandTurn, ScalesThenTurnsWithTheAspectFactors) {
    struct Case {
        const char* what;
        Offset in;
        int scale, angle;
        Offset out;
    };
    // A scale of 0 behaves like 4, full size. In the diagonal case the 5 rows up give (5 * 614 +
    // 128) / 256 = 12 columns left, and the 5 columns give (5 * 107 + 128) / 256 = 2 rows up.
    const Case cases[] = {
        {"A0 keeps the move", {3, -5}, 0, 0, {3, -5}},
        {"A1U10 goes 24 left", {0, -10}, 0, 1, {-24, 0}},
        {"A1R10 goes 4 up", {10, 0}, 0, 1, {0, -4}},
        {"A2U10 goes 10 down", {0, -10}, 0, 2, {0, 10}},
        {"A3U10 goes 24 right", {0, -10}, 0, 3, {24, 0}},
        {"A3R10 goes 4 down", {10, 0}, 0, 3, {0, 4}},
        {"S8 doubles", {0, -2}, 8, 0, {0, -4}},
        {"S2U3 truncates 1.5", {0, -3}, 2, 0, {0, -1}},
        {"S2D3 truncates towards zero, not down", {0, 3}, 2, 0, {0, 1}},
        {"S1U3 is no move", {0, -3}, 1, 0, {0, 0}},
        {"S4 is full size", {7, -9}, 4, 0, {7, -9}},
        // Scaling comes first: S2 makes U3 a step of 1, which widens to 2.
        // Turning first would widen 3 to 7 and halve that to 3.
        {"S2A1U3 scales before turning", {0, -3}, 2, 1, {-2, 0}},
        {"A1 diagonal", {5, -5}, 0, 1, {-12, -2}},
    };
    for (const Case& c : cases) EXPECT_EQ(scaleAndTurn(c.in, c.scale, c.angle), c.out) << c.what;
}

// Adding the half to a signed product would spoil the symmetry: -6140 + 128 over 256 truncates to
// -23, not -24.
TEST(DrawCommandTurn, AspectRoundsMagnitudesSoSignsAreSymmetric) {
    struct Case {
        long v, factor, out;
    };
    for (Case c : {Case{10, 614, 24}, Case{-10, 614, -24}, Case{1, 107, 0}, Case{-1, 107, 0}, Case{2, 107, 1},
                   Case{-2, 107, -1}, Case{1, 614, 2}, Case{0, 614, 0}})
        EXPECT_EQ(aspectScaled(c.v, c.factor), c.out) << c.v << " * " << c.factor;
}

}  // namespace
}  // namespace ds
