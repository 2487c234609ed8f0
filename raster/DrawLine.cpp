#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "raster/Raster.h"
#include "raster/RasterSupport.h"
#include "raster/RowSpan.h"

namespace ds {

namespace raster {

namespace {

// The line steps from pixel 0 to pixel `major` along its major axis, and
// pixel i stands (major / 2 + i * minor) div major minor steps from the
// start. Rather than carry the error term from pixel to pixel, which makes
// every pixel wait for the one before, each quotient is found on its own by
// a multiplication.

// n div d for 0 <= n < 2^17 and 1 <= d < 2^10: with m = ceil(2^32 / d) the
// error of n * m / 2^32 stays below 1/d.
class Divider {
public:
    // (2^32 - 1) div d + 1 is ceil(2^32 / d), with a 32-bit division.
    explicit Divider(int d) : m_(0xFFFFFFFFu / static_cast<unsigned>(d) + 1ull) {}
    std::ptrdiff_t operator()(std::uint64_t n) const { return static_cast<std::ptrdiff_t>((n * m_) >> 32); }

private:
    std::uint64_t m_;
};

// Moving one row up or down alternates between two distances, since even
// and odd rows lie in different banks.
struct RowSteps {
    int toNext, toNextButOne;
};

RowSteps rowSteps(int y, int sy) {
    const int a = Canvas::rowOffset(y), b = Canvas::rowOffset(y + sy), c = Canvas::rowOffset(y + 2 * sy);
    return {b - a, c - b};
}

// Along x the pixels of each row form one run: row k holds pixels s(k) ..
// s(k + 1) - 1, where s(k) = ceil((k * major - major / 2) / minor) for k >= 1.
// Two rows a turn, one of each bank.
enum class RunWidth {
    Long,       // runs longer than a 64-bit word takes
    Word,       // every run fits one word
    WordClear,  // and the line keeps left of kLastWordStart
};

template <bool Lit, int SX, RunWidth W>
void plotRuns(std::uint8_t* row, RowSteps steps, std::ptrdiff_t x1, int x2, int major, int minor) {
    auto plot = [](std::uint8_t* r, std::ptrdiff_t xl, std::ptrdiff_t length) {
        if constexpr (W == RunWidth::Long)
            plotRowSpan<Lit>(r, static_cast<int>(xl), static_cast<int>(xl + length - 1));
        else
            plotShortSpan<Lit, W == RunWidth::Word>(r, xl, length);
    };
    const Divider byMinor(minor);
    std::uint64_t n = major - major / 2 + minor - 1;  // for s(1)
    std::ptrdiff_t s = 0;
    auto run = [&](std::uint8_t* r) {
        const std::ptrdiff_t next = byMinor(n);
        n += major;
        plot(r, SX > 0 ? x1 + s : x1 - next + 1, next - s);
        s = next;
    };
    const std::ptrdiff_t a = steps.toNext, b = steps.toNextButOne;
    int k = 0;
    for (; k + 1 < minor; k += 2) {
        run(row);
        run(row + a);
        row += a + b;
    }
    if (k < minor) {
        run(row);
        row += a;
    }
    plot(row, std::min<std::ptrdiff_t>(x1 + SX * s, x2), major - s + 1);
}

template <bool Lit, int SX>
void plotAlongX(std::uint8_t* page, int x1, int y1, int x2, int sy, int major, int minor) {
    std::uint8_t* row = page + Canvas::rowOffset(y1);
    if (minor == 0) {
        plotRowSpan<Lit>(row, std::min(x1, x2), std::max(x1, x2));
        return;
    }
    // No run is longer than ceil(major / minor).
    const RowSteps steps = rowSteps(y1, sy);
    if (major / minor >= 57)
        plotRuns<Lit, SX, RunWidth::Long>(row, steps, x1, x2, major, minor);
    else if (std::max(x1, x2) > kLastWordStart)
        plotRuns<Lit, SX, RunWidth::Word>(row, steps, x1, x2, major, minor);
    else
        plotRuns<Lit, SX, RunWidth::WordClear>(row, steps, x1, x2, major, minor);
}

// Along y every pixel has a row of its own. Two rows a turn, one of each bank.
template <bool Lit, int SX>
void plotAlongY(std::uint8_t* page, std::ptrdiff_t x1, int y1, int sy, int major, int minor) {
    std::uint8_t* row = page + Canvas::rowOffset(y1);
    const RowSteps steps = rowSteps(y1, sy);
    const std::ptrdiff_t a = steps.toNext, b = steps.toNextButOne;
    const Divider byMajor(std::max(major, 1));
    std::uint64_t n = major / 2;
    auto pixel = [&](std::uint8_t* r) {
        plotAt<Lit>(r, x1 + SX * byMajor(n));
        n += minor;
    };
    int i = 0;
    for (; i < major; i += 2) {
        pixel(row);
        pixel(row + a);
        row += a + b;
    }
    if (i == major) pixel(row);
}

template <bool Lit>
void plotLineAs(Canvas& c, int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sy = y2 < y1 ? -1 : 1;
    std::uint8_t* page = c.bytes.data();
    // Equal lengths step along y.
    if (dy >= dx) {
        if (x2 < x1)
            plotAlongY<Lit, -1>(page, x1, y1, sy, dy, dx);
        else
            plotAlongY<Lit, 1>(page, x1, y1, sy, dy, dx);
    } else {
        if (x2 < x1)
            plotAlongX<Lit, -1>(page, x1, y1, x2, sy, dx, dy);
        else
            plotAlongX<Lit, 1>(page, x1, y1, x2, sy, dx, dy);
    }
}

}  // namespace

void plotLine(Canvas& c, int x1, int y1, int x2, int y2, bool lit) {
    if (lit)
        plotLineAs<true>(c, x1, y1, x2, y2);
    else
        plotLineAs<false>(c, x1, y1, x2, y2);
}

}  // namespace raster

void drawLine(DisplayState& d, int x1, int y1, int x2, int y2, std::optional<int> colour) {
    raster::requireGraphics(d);
    raster::plotLine(d.canvas, raster::clampX(x1), raster::clampY(y1), raster::clampX(x2), raster::clampY(y2),
                     raster::litColour(colour, true));
    d.lastPoint = {x2, y2};
    d.touch();
}

}  // namespace ds
