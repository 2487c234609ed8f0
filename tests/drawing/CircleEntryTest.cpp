/*
 * Pins down which typed angles and aspects the circle questions accept, and that the default stop
 * and aspect are single-precision values.
 */
#include <gtest/gtest.h>

#include "drawing/CircleEntry.h"

namespace ds {
namespace {

// The bounds are single-precision numbers compared in double precision,
// which makes the accepted ranges a little wider than the prompts say.
TEST(CircleBounds, AnglesAreComparedWithTheSinglePrecisionBound) {
    // The limit lies between 6.2810001 and 6.2810002 and applies to both signs.
    struct Case {
        double value;
        bool accepted;
    } cases[] = {
        {0, true},        {6.28, true},       {6.281, true}, {-6.281, true}, {6.2810001, true}, {6.2811, false},
        {-6.2811, false}, {6.2810002, false}, {7, false},    {-7, false},    {1e30, false},
    };
    for (const auto& c : cases) EXPECT_EQ(angleAccepted(c.value), c.accepted) << c.value;
}

TEST(CircleBounds, AspectsAreComparedWithTheSinglePrecisionBound) {
    struct Case {
        double value;
        bool accepted;
    } cases[] = {
        {0, true},      {0.001, true},    {180, true},      {180.5, true},   {181, true}, {181.0001, false},
        {-0.001, true}, {-0.00109, true}, {-0.0011, false}, {-0.002, false}, {-1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(aspectAccepted(c.value), c.accepted) << c.value;
}

// 5/12 has no exact binary form, so its single and double values differ; an expected value has to
// be rounded with toSingle before it can match.
TEST(CircleBounds, DefaultsAreSinglePrecision) {
    EXPECT_EQ(toSingle(5.0 / 12.0), static_cast<double>(kAspectDefault));
    EXPECT_NE(static_cast<double>(kAspectDefault), 5.0 / 12.0);
    EXPECT_NEAR(kAspectDefault, 0.4166667, 1e-7);
    EXPECT_EQ(toSingle(6.28), static_cast<double>(kStopDefault));
}

}  // namespace
}  // namespace ds
