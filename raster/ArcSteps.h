#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "raster/CircleSteps.h"

// Which steps of each of the eight octant points lie on an arc.
namespace ds::raster {

// One end of an arc: a position along the circle (0 = east, counter-
// clockwise, a full turn 8 octant lengths) and whether a radius line goes to it.
struct ArcEnd {
    std::uint16_t position;
    bool radiusLine;
};

// The arc sets the positions start .. stop, or with `outside` those up to
// start and from stop on (start < stop).
struct Arc {
    ArcEnd start, stop;
    bool outside;
};

// Steps X from .. to, both included.
struct StepRange {
    int from, to;
};

// The steps at which one of the eight points lies on the arc, in order and apart.
struct PointSteps {
    std::array<StepRange, 4> ranges{};
    int count = 0;
};

using ArcSteps = std::array<PointSteps, 8>;

// For a circle of radius r: no step goes beyond X = r.
ArcSteps arcStepsOf(const Arc& arc, int octant, int r);
bool coversEveryStep(const ArcSteps& steps, int r);

// Point k of step x.
struct StepPoint {
    int x, k;
};

// The first point visited, steps in order and the eight points of a step in
// order, that stands at `position`; nothing when none within X <= r does.
std::optional<StepPoint> firstAtPosition(std::uint16_t position, int octant, int r);

}  // namespace ds::raster
