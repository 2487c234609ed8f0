// Resizing by area: exact for whole-number factors, and never a huge image
// in between.
#include <gtest/gtest.h>

#include "convert/Resample.h"

namespace ds {
namespace {

TEST(Resample, WholeFactorsCopyAndAverageBlocksExactly) {
    GreyImage g(2, 2);
    g.value = {0, 100, 200, 40};
    const GreyImage up = resampleByArea(g, 6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_FLOAT_EQ(up.at(x, y), g.at(x / 3, y / 2)) << x << "," << y;
    const GreyImage down = resampleByArea(up, 1, 1);
    EXPECT_NEAR(down.at(0, 0), 85.0f, 1e-3);
    // A third of a pixel: the cut falls inside the middle one.
    const GreyImage thirds = resampleByArea(g, 3, 1);
    EXPECT_NEAR(thirds.at(1, 0), (50 + 120) / 2.0f, 1e-3);
}

TEST(Resample, TallThinImageAcrossThePageStaysSmallInBetween) {
    // Across first, this would need 640 x 4000000 values in between.
    GreyImage tall(1, 4'000'000);
    for (int y = 0; y < tall.height; ++y) tall.at(0, y) = y < 2'000'000 ? 0.0f : 255.0f;
    const GreyImage page = resampleByArea(tall, 640, 200);
    EXPECT_FLOAT_EQ(page.at(639, 0), 0.0f);
    EXPECT_NEAR(page.at(0, 199), 255.0f, 0.5);
}

}  // namespace
}  // namespace ds
