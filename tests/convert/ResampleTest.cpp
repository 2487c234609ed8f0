// Resizing by area: exact for whole-number factors, and never a huge image
// in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

namespace ds {
namespace {

// The mean of the old image over the part a new pixel covers, in doubles and
// without any of the resampler's bookkeeping.
double coveredMean(const GreyImage& g, int width, int height, int x, int y) {
    const double sx = double(g.width) / width, sy = double(g.height) / height;
    double sum = 0;
    for (int oy = 0; oy < g.height; ++oy)
        for (int ox = 0; ox < g.width; ++ox) {
            const double w = std::max(0.0, std::min((x + 1) * sx, ox + 1.0) - std::max(x * sx, double(ox)));
            const double h = std::max(0.0, std::min((y + 1) * sy, oy + 1.0) - std::max(y * sy, double(oy)));
            sum += w * h * g.at(ox, oy);
        }
    return sum / (sx * sy);
}

// Each order of the two passes, up and down in each direction: the rows
// given one at a time come out as the mean of what each new pixel covers.
TEST(Resample, RowByRowEveryNewPixelIsTheMeanOfWhatItCovers) {
    struct Case {
        const char* name;
        int fromWidth, fromHeight, toWidth, toHeight;
    } const cases[] = {
        {"down both ways, down first", 37, 29, 11, 7},
        {"down both ways, across first", 29, 37, 7, 11},
        {"up both ways", 5, 3, 17, 13},
        {"up down, down across", 9, 31, 4, 50},
        {"thin and tall onto a wide row", 1, 23, 40, 5},
        {"wide and flat onto a tall column", 23, 1, 5, 40},
        {"same size", 8, 6, 8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GreyImage g(c.fromWidth, c.fromHeight);
        for (std::size_t i = 0; i < g.value.size(); ++i) g.value[i] = float((i * 37 + i / 7 * 11) % 256);
        RowResampler resampler(c.fromWidth, c.fromHeight, c.toWidth, c.toHeight);
        std::vector<float> row(static_cast<std::size_t>(c.fromWidth));
        for (int y = 0; y < c.fromHeight; ++y) {
            for (int x = 0; x < c.fromWidth; ++x) row[static_cast<std::size_t>(x)] = g.at(x, y);
            resampler.add(row);
            std::fill(row.begin(), row.end(), -1e6f);  // the resampler must not keep it
        }
        const GreyImage& out = resampler.result();
        ASSERT_EQ(out.width, c.toWidth);
        ASSERT_EQ(out.height, c.toHeight);
        for (int y = 0; y < c.toHeight; ++y)
            for (int x = 0; x < c.toWidth; ++x)
                EXPECT_NEAR(out.at(x, y), coveredMean(g, c.toWidth, c.toHeight, x, y), 0.01) << x << "," << y;
    }
}

}  // namespace
}  // namespace ds
