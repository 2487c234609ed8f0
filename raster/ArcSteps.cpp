#include "raster/ArcSteps.h"

#include <algorithm>

namespace ds::raster {

namespace {

constexpr int kPositions = 65536;  // positions are compared as 16-bit numbers

// Position of point k at step 0.
int basePosition(int k, int octant) { return (kOctantPoints[k].base * octant) & (kPositions - 1); }

// Adds the steps X in 0 .. r at which point k's position is in first ..
// last, positions counted around from `from` (the step at position first).
void addSteps(PointSteps& out, int from, int length, int r) {
    auto add = [&](int a, int b) {
        b = std::min(b, r);
        if (a <= b) out.ranges[out.count++] = {a, b};
    };
    if (from + length <= kPositions) {
        add(from, from + length - 1);
    } else {
        add(from, kPositions - 1);
        add(0, from + length - 1 - kPositions);
    }
}

void sortAndJoin(PointSteps& p) {
    std::sort(p.ranges.begin(), p.ranges.begin() + p.count,
              [](const StepRange& a, const StepRange& b) { return a.from < b.from; });
    int n = 0;
    for (int i = 0; i < p.count; ++i) {
        if (n > 0 && p.ranges[i].from <= p.ranges[n - 1].to + 1)
            p.ranges[n - 1].to = std::max(p.ranges[n - 1].to, p.ranges[i].to);
        else
            p.ranges[n++] = p.ranges[i];
    }
    p.count = n;
}

}  // namespace

ArcSteps arcStepsOf(const Arc& arc, int octant, int r) {
    // The positions the arc sets, as one or two closed ranges.
    int ranges[2][2];
    int count = 0;
    if (!arc.outside) {
        ranges[count][0] = arc.start.position, ranges[count++][1] = arc.stop.position;
    } else {
        ranges[count][0] = 0, ranges[count++][1] = arc.start.position;
        ranges[count][0] = arc.stop.position, ranges[count++][1] = kPositions - 1;
    }
    ArcSteps steps;
    for (int k = 0; k < 8; ++k) {
        const int base = basePosition(k, octant);
        for (int i = 0; i < count; ++i) {
            const int first = ranges[i][0], last = ranges[i][1];
            const int from = kOctantPoints[k].dir > 0 ? first - base : base - last;
            addSteps(steps[k], from & (kPositions - 1), last - first + 1, r);
        }
        sortAndJoin(steps[k]);
    }
    return steps;
}

bool coversEveryStep(const ArcSteps& steps, int r) {
    return std::all_of(steps.begin(), steps.end(), [r](const PointSteps& p) {
        return p.count == 1 && p.ranges[0].from == 0 && p.ranges[0].to == r;
    });
}

std::optional<StepPoint> firstAtPosition(std::uint16_t position, int octant, int r) {
    std::optional<StepPoint> first;
    for (int k = 0; k < 8; ++k) {
        const int base = basePosition(k, octant);
        const int x = (kOctantPoints[k].dir > 0 ? position - base : base - position) & (kPositions - 1);
        if (x <= r && (!first || x < first->x)) first = StepPoint{x, k};
    }
    return first;
}

}  // namespace ds::raster
