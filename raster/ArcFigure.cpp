// An arc: the steps are taken a batch at a time, then each octant's points
// that lie on the arc are written, a run of steps at a time with no test of
// their positions.
#include <algorithm>
#include <cstdint>

#include "raster/CirclePaths.h"
#include "raster/RowSpan.h"

namespace ds::raster {

namespace {

constexpr int kBatch = 256;

// Point p of steps from .. to, Y of step X in ys[X - first]; the octant's
// kind (which of X and Y goes across) fixed, so that the loop does no more
// than place the point and test it against the page.
template <bool Lit, Scaled S, bool YAcross>
void plotPointSteps(std::uint8_t* page, int xc, int yc, Offsets<S> o, const OctantPoint& p, const int* ys, int first,
                    int from, int to) {
    for (int X = from; X <= to; ++X) {
        const int Y = ys[X - first];
        const int x = xc + p.sx * o.h(YAcross ? Y : X);
        const int y = yc + p.sy * o.v(YAcross ? X : Y);
        if (static_cast<unsigned>(x) < kPageWidth && static_cast<unsigned>(y) < kPageHeight)
            applyMask<Lit>(page[kRowOffsets[y] + kColumns.byte[x]], kColumns.bit[x]);
    }
}

template <bool Lit, Scaled S>
void plotArc(std::uint8_t* page, int xc, int yc, int r, Offsets<S> o, const ArcSteps& steps) {
    int ys[kBatch];
    OctantSteps s(r);
    bool done = false;
    for (int first = 0; !done; first += kBatch) {
        int count = 0;
        while (count < kBatch) {
            ys[count++] = static_cast<int>(s.y());
            if (s.last()) {
                done = true;
                break;
            }
            s.next();
        }
        const int last = first + count - 1;
        for (int k = 0; k < 8; ++k) {
            const OctantPoint& p = kOctantPoints[k];
            const PointSteps& on = steps[k];
            for (int i = 0; i < on.count; ++i) {
                const int from = std::max(on.ranges[i].from, first);
                const int to = std::min(on.ranges[i].to, last);
                if (p.yAcross)
                    plotPointSteps<Lit, S, true>(page, xc, yc, o, p, ys, first, from, to);
                else
                    plotPointSteps<Lit, S, false>(page, xc, yc, o, p, ys, first, from, to);
            }
        }
    }
}

template <bool Lit>
void plotArcAs(std::uint8_t* page, int xc, int yc, int r, Scaling scale, const ArcSteps& steps) {
    if (!scale.scales())
        plotArc<Lit>(page, xc, yc, r, Offsets<Scaled::None>{0}, steps);
    else if (scale.horizontal)
        plotArc<Lit>(page, xc, yc, r, Offsets<Scaled::Horizontal>{scale.n}, steps);
    else
        plotArc<Lit>(page, xc, yc, r, Offsets<Scaled::Vertical>{scale.n}, steps);
}

}  // namespace

void plotArcFigure(Canvas& c, int xc, int yc, int r, Scaling scale, bool lit, const ArcSteps& steps) {
    if (lit)
        plotArcAs<true>(c.bytes.data(), xc, yc, r, scale, steps);
    else
        plotArcAs<false>(c.bytes.data(), xc, yc, r, scale, steps);
}

}  // namespace ds::raster
