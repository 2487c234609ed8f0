// The whole circle or ellipse: each step's eight points written straight
// into their bytes, with no test of the arc.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "raster/CirclePaths.h"
#include "raster/RowSpan.h"

namespace ds::raster {

namespace {

using Index = std::ptrdiff_t;  // pointer-sized, so that no index needs widening

// The two points of a column whose rows are on the page.
template <bool Lit>
inline void columnIfOnPage(std::uint8_t* page, int x, int above, int below) {
    if (x < 0 || x >= kPageWidth) return;
    const int at = x >> 3;
    const std::uint8_t m = kBits[x & 7];
    if (above >= 0) applyMask<Lit>(page[kRowOffsets[above] + at], m);
    if (below < kPageHeight) applyMask<Lit>(page[kRowOffsets[below] + at], m);
}

// The steep octants stand (ax, ay) from the centre, the flat ones (bx, by);
// the centre's row is on the page.
template <bool Lit>
inline void eightIfOnPage(std::uint8_t* page, int xc, int yc, int ax, int ay, int bx, int by) {
    columnIfOnPage<Lit>(page, xc + ax, yc - ay, yc + ay);
    columnIfOnPage<Lit>(page, xc - ax, yc - ay, yc + ay);
    columnIfOnPage<Lit>(page, xc + bx, yc - by, yc + by);
    columnIfOnPage<Lit>(page, xc - bx, yc - by, yc + by);
}

template <bool Lit>
inline void pointIfOnPage(std::uint8_t* page, int x, int y) {
    if (Canvas::onPage(x, y)) applyMask<Lit>(page[kRowOffsets[y] + (x >> 3)], kBits[x & 7]);
}

// The same with the centre anywhere.
template <bool Lit>
inline void eightAnywhere(std::uint8_t* page, int xc, int yc, int ax, int ay, int bx, int by) {
    pointIfOnPage<Lit>(page, xc + ax, yc - ay);
    pointIfOnPage<Lit>(page, xc - ax, yc - ay);
    pointIfOnPage<Lit>(page, xc + ax, yc + ay);
    pointIfOnPage<Lit>(page, xc - ax, yc + ay);
    pointIfOnPage<Lit>(page, xc + bx, yc - by);
    pointIfOnPage<Lit>(page, xc - bx, yc - by);
    pointIfOnPage<Lit>(page, xc + bx, yc + by);
    pointIfOnPage<Lit>(page, xc - bx, yc + by);
}

// The largest offset v with o(v) <= room, for room >= 0: o is one of the
// two scalings of the figure.
template <Scaled S, bool Vertical>
int largestWithin(Offsets<S> o, int room) {
    const bool scaled = Vertical ? S == Scaled::Vertical : S == Scaled::Horizontal;
    if (!scaled) return room;
    if (o.n == 0) return 1 << 30;  // every offset scales to 0
    // (v * n + 128) div 256 <= room  <=>  v * n < 256 * room + 128
    return (256 * room + 127) / o.n;
}

template <bool Lit, Scaled S>
void plotWhole(std::uint8_t* page, int xc, int yc, int r, Offsets<S> o) {
    OctantSteps s(r);
    // The steep octants stand (ax, ay) from the centre, the flat ones (bx, by).
    auto eight = [&](auto draw) {
        const int X = static_cast<int>(s.x()), Y = static_cast<int>(s.y());
        draw(page, xc, yc, o.h(Y), o.v(X), o.h(X), o.v(Y));
    };
    if (yc < 0 || yc >= kPageHeight) {
        for (;; s.next()) {
            eight(eightAnywhere<Lit>);
            if (s.last()) return;
        }
    }
    // How far the points may stand from the centre and all be on the page.
    const int rowRoom = std::min(yc, kPageHeight - 1 - yc);
    const int colRoom = std::min(xc, kPageWidth - 1 - xc);
    if (colRoom >= 0) {
        // Every point of a step is on the page while both X and Y are at
        // most `within`. Y only falls and X only grows: first come the steps
        // where Y is too large, then those on the page, then those where X is.
        const Index within = std::min(largestWithin<S, true>(o, rowRoom), largestWithin<S, false>(o, colRoom));
        for (; s.y() > within; s.next()) {
            eight(eightIfOnPage<Lit>);
            if (s.last()) return;
        }
        const std::uint16_t* const rows = kRowOffsets.data() + yc;  // rows[d]: row yc + d
        const std::uint8_t* const bytes = kColumns.byte + xc;       // bytes[d]: column xc + d
        const std::uint8_t* const bits = kColumns.bit + xc;
        // Two points of one column, in rows on the page.
        auto column = [bytes, bits](Index d, std::uint8_t* above, std::uint8_t* below) {
            const Index at = bytes[d];
            const std::uint8_t m = bits[d];
            applyMask<Lit>(above[at], m);
            applyMask<Lit>(below[at], m);
        };
        for (; s.x() <= within; s.next()) {
            const Index X = s.x(), Y = s.y();
            const Index ax = o.h(Y), ay = o.v(X), bx = o.h(X), by = o.v(Y);
            std::uint8_t* const aUp = page + rows[-ay];
            std::uint8_t* const aDown = page + rows[ay];
            std::uint8_t* const bUp = page + rows[-by];
            std::uint8_t* const bDown = page + rows[by];
            column(ax, aUp, aDown);
            column(-ax, aUp, aDown);
            column(bx, bUp, bDown);
            column(-bx, bUp, bDown);
            if (s.last()) return;
        }
    }
    for (;; s.next()) {
        eight(eightIfOnPage<Lit>);
        if (s.last()) return;
    }
}

template <bool Lit>
void plotWholeAs(std::uint8_t* page, int xc, int yc, int r, Scaling scale) {
    if (!scale.scales())
        plotWhole<Lit>(page, xc, yc, r, Offsets<Scaled::None>{0});
    else if (scale.horizontal)
        plotWhole<Lit>(page, xc, yc, r, Offsets<Scaled::Horizontal>{scale.n});
    else
        plotWhole<Lit>(page, xc, yc, r, Offsets<Scaled::Vertical>{scale.n});
}

}  // namespace

void plotWholeFigure(Canvas& c, int xc, int yc, int r, Scaling scale, bool lit) {
    if (lit)
        plotWholeAs<true>(c.bytes.data(), xc, yc, r, scale);
    else
        plotWholeAs<false>(c.bytes.data(), xc, yc, r, scale);
}

}  // namespace ds::raster
