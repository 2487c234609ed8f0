// Lines, circles, arcs and ellipses against the pixel-by-pixel forms of
// their rules, on scrambled pages (hidden bytes included), in both colours.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "raster/Raster.h"
#include "raster/RasterSupport.h"
#include "support/ErrorOf.h"
#include "support/RasterReference.h"
#include "support/RasterTestSupport.h"

namespace ds {
namespace {

using testing::errorOf;
using testing::graphicsPage;
using Angle = std::optional<double>;

class Draws {
public:
    explicit Draws(std::uint32_t seed) : rng_(seed) {}

    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    bool oneIn(int n) { return below(n) == 0; }

    // A coordinate on an axis of `size` pixels: often at or near an edge or
    // a byte boundary, sometimes off the page, otherwise anywhere.
    int coordinate(int size) {
        switch (below(6)) {
            case 0: return below(10);
            case 1: return size - 1 - below(10);
            case 2: return 8 * below(size / 8) + below(3) - 1;
            case 3: return below(2) ? -1 - below(50) : size + below(50);
            default: return below(size);
        }
    }

    // Mostly small radii, where the steps of the grid matter most.
    int radius() {
        switch (below(8)) {
            case 0: return below(4);
            case 1: return 300 + below(2000);
            case 2: return oneIn(20) ? 30000 + below(2768) : below(700);
            default: return below(120);
        }
    }

    Angle angle() {
        switch (below(8)) {
            case 0: return std::nullopt;
            case 1: return 0.0;
            case 2: return -0.0001 * (1 + below(5));
            case 3: {  // on an octant boundary, either sign
                const double a = below(9) * 0.7853981633974483;
                return below(2) ? a : -a;
            }
            default: return (static_cast<double>(rng_()) / 4294967296.0 - 0.5) * 12.9;  // some beyond a turn
        }
    }

    // 0, 1 or not given (lit).
    std::optional<int> colour() {
        const int c = below(3);
        return c == 2 ? std::nullopt : std::optional<int>(c);
    }

    Angle aspect() {
        switch (below(8)) {
            case 0: return std::nullopt;
            case 1: return 1.0;
            case 2: return below(257) / 256.0;                                 // every vertical scale
            case 3: return 256.0 / (1 + below(256));                           // every horizontal scale
            case 4: return -(static_cast<double>(rng_()) / 4294967296.0) * 3;  // negative: unscaled
            case 5: return (below(2) ? 1 : -1) * 0.001 * below(3);             // flattened
            default: return static_cast<double>(rng_()) / 4294967296.0 * 4;
        }
    }

private:
    std::mt19937 rng_;
};

std::string text(Angle a) {
    if (!a) return "-";
    std::ostringstream s;
    s.precision(17);
    s << *a;
    return s.str();
}

TEST(RasterAgainstReference, RandomLinesNearEveryEdgeInBothColours) {
    Draws draw(1301);
    auto d = graphicsPage();
    testing::scramble(d.canvas, 99);
    Canvas want = d.canvas;
    for (int i = 0; i < 20000; ++i) {
        int x1 = draw.coordinate(kPageWidth), y1 = draw.coordinate(kPageHeight);
        int x2, y2;
        if (draw.oneIn(3)) {  // short lines, in every direction
            x2 = x1 + draw.below(41) - 20;
            y2 = y1 + draw.below(13) - 6;
        } else if (draw.oneIn(4)) {  // rows, columns and diagonals
            const int len = draw.below(300) - 150;
            const int kind = draw.below(3);
            x2 = x1 + (kind == 1 ? 0 : len);
            y2 = y1 + (kind == 0 ? 0 : len);
        } else {
            x2 = draw.coordinate(kPageWidth);
            y2 = draw.coordinate(kPageHeight);
        }
        const std::optional<int> colour = draw.colour();
        reference::clampedLine(want, x1, y1, x2, y2, colour != 0);
        drawLine(d, x1, y1, x2, y2, colour);
        ASSERT_EQ(d.canvas.bytes, want.bytes)
            << "line " << x1 << "," << y1 << " - " << x2 << "," << y2 << " colour " << colour.value_or(-1);
        ASSERT_EQ(d.lastPoint, (Point{x2, y2}));
    }
}

TEST(RasterAgainstReference, RandomCirclesArcsAndEllipsesInBothColours) {
    Draws draw(1302);
    auto d = graphicsPage();
    testing::scramble(d.canvas, 7);
    Canvas want = d.canvas;
    for (int i = 0; i < 6000; ++i) {
        const int cx = draw.coordinate(kPageWidth), cy = draw.coordinate(kPageHeight);
        const int r = draw.radius();
        const std::optional<int> colour = draw.colour();
        const Angle start = draw.angle(), stop = draw.angle(), aspect = draw.aspect();
        const int wantError = errorOf([&] { reference::circle(want, cx, cy, r, colour != 0, start, stop, aspect); });
        const int error = errorOf([&] { drawCircle(d, cx, cy, r, colour, start, stop, aspect); });
        ASSERT_EQ(error, wantError);
        ASSERT_EQ(d.canvas.bytes, want.bytes)
            << "circle " << cx << "," << cy << " r " << r << " colour " << colour.value_or(-1) << " start "
            << text(start) << " stop " << text(stop) << " aspect " << text(aspect);
        if (i % 500 == 499) {  // a fresh page now and then, so that the figures do not pile up
            testing::scramble(d.canvas, i);
            want = d.canvas;
        }
    }
}

// Whole figures at every scale either way, from radius 0 up, centred where
// they cross two edges of the page.
TEST(RasterAgainstReference, WholeFiguresAtEveryScale) {
    auto d = graphicsPage();
    testing::scramble(d.canvas, 5);
    const Canvas page = d.canvas;
    Canvas want = page;
    for (int n = 0; n <= 256; ++n)
        for (const Angle aspect : {Angle(n / 256.0), Angle(n == 0 ? 300.0 : 256.0 / n)})
            for (int r = 0; r <= 90; r += 1 + r / 10) {
                const int cx = 10 + n, cy = (n * 7) % 200;
                const bool lit = (n + r) % 2 == 0;
                d.canvas = page;
                want = page;
                reference::circle(want, cx, cy, r, lit, std::nullopt, std::nullopt, aspect);
                drawCircle(d, cx, cy, r, lit, std::nullopt, std::nullopt, aspect);
                ASSERT_EQ(d.canvas.bytes, want.bytes)
                    << "r " << r << " at " << cx << "," << cy << " aspect " << text(aspect);
            }
}

// The circle's own rounding of its single-precision products, against the
// library's: at and beside every half up to 2^19, and at random beyond.
TEST(RasterAgainstReference, RoundingHalvesAwayFromZeroAsTheLibraryDoes) {
    auto same = [](float v) { return raster::roundHalfAway(v) == static_cast<int>(std::round(v)); };
    for (int k = -(1 << 20); k <= (1 << 20); ++k) {
        const float half = static_cast<float>(k) / 2;
        for (float v : {half, std::nextafter(half, -1e9f), std::nextafter(half, 1e9f)}) ASSERT_TRUE(same(v)) << v;
    }
    std::mt19937 rng(1303);
    std::uniform_real_distribution<float> wide(-2e9f, 2e9f);
    for (int i = 0; i < 100000; ++i) {
        const float v = wide(rng);
        ASSERT_TRUE(same(v)) << v;
    }
}

}  // namespace
}  // namespace ds
