// Brightness to lit and unlit: the cut, the stretch of the image's own
// range, and error diffusion.
#include <gtest/gtest.h>

#include "convert/OneBit.h"

namespace ds {
namespace {

GreyImage flat(int w, int h, float value) {
    GreyImage g(w, h);
    for (float& v : g.value) v = value;
    return g;
}

// Adds up the bytes themselves, so the sum is the count of lit pixels only while each byte is 0 or
// 1.
int lit(const OneBitImage& b) {
    int n = 0;
    for (auto v : b.lit) n += v;
    return n;
}

TEST(OneBit, AnyTwoShadesSplitIntoUnlitAndLit) {
    // 10 and 30 both lie below the default cut and 200 and 201 both above it, as the flat images
    // in the next test show. A fixed cut could part neither pair; the image's own range has to be
    // stretched first.
    for (auto [dark, light] : {std::pair{0.f, 255.f}, {10.f, 30.f}, {200.f, 201.f}}) {
        GreyImage g(4, 1);
        g.value = {dark, light, light, dark};
        for (OneBitMethod method : {OneBitMethod::Threshold, OneBitMethod::Dither}) {
            OneBitOptions o;
            o.method = method;
            EXPECT_EQ(toOneBit(g, o).lit, (std::vector<std::uint8_t>{0, 1, 1, 0})) << dark << "/" << light;
            o.invert = true;
            EXPECT_EQ(toOneBit(g, o).lit, (std::vector<std::uint8_t>{1, 0, 0, 1})) << dark << "/" << light;
        }
    }
}

// One shade has no range to stretch, so its absolute brightness decides: 100 stays unlit, 200
// lights all 64 pixels.
TEST(OneBit, FlatImageIsLitOnlyWhenBright) {
    EXPECT_EQ(lit(toOneBit(flat(8, 8, 0), {})), 0);
    EXPECT_EQ(lit(toOneBit(flat(8, 8, 100), {})), 0);
    EXPECT_EQ(lit(toOneBit(flat(8, 8, 200), {})), 64);
}

TEST(OneBit, ThresholdIsAbsolute) {
    GreyImage g(3, 1);
    g.value = {99, 100, 101};
    OneBitOptions o;
    // The cut is inclusive: 100 itself is lit, 99 is not.
    o.threshold = 100;
    EXPECT_EQ(toOneBit(g, o).lit, (std::vector<std::uint8_t>{0, 1, 1}));
}

TEST(OneBit, DiffusionKeepsTheMeanBrightness) {
    for (float level : {32.f, 128.f, 220.f}) {
        OneBitOptions o;
        o.method = OneBitMethod::Dither;
        const OneBitImage b = toOneBit(flat(100, 100, level), o);
        // Level 32 should light about 1255 of the 10000 pixels, give or take 100.
        EXPECT_NEAR(lit(b) / 10000.0, level / 255.0, 0.01) << level;
        // Spread out, not lumped: every row of a mid grey has lit pixels.
        if (level == 128.f)
            for (int y = 0; y < 100; ++y) {
                int row = 0;
                for (int x = 0; x < 100; ++x) row += b.at(x, y);
                EXPECT_NEAR(row, 50, 5) << "row " << y;
            }
    }
}

}  // namespace
}  // namespace ds
