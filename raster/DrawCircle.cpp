#include <cmath>
#include <cstdint>
#include <utility>

#include "raster/ArcSteps.h"
#include "raster/CirclePaths.h"
#include "raster/CircleSteps.h"
#include "raster/Raster.h"
#include "raster/RasterSupport.h"

namespace ds {

namespace {

using raster::Arc;
using raster::ArcEnd;
using raster::Scaling;

// The circle's constants are single-precision numbers.
constexpr float kOctantPerRadius = 0.70710677f;
constexpr float kTurnsPerRadian = 0.15915494f;
constexpr int kDefaultScale = 107;  // about 5/12: round on the 640 x 200 screen

ArcEnd arcEnd(std::optional<double> angle, int turn, std::uint16_t whenNotGiven) {
    if (!angle) return {whenNotGiven, false};
    float theta = static_cast<float>(*angle);
    const bool radiusLine = theta < 0;
    if (radiusLine) theta = -theta;
    const float f = theta * kTurnsPerRadian;
    if (!(f <= 1.0f)) throw ProgramError(kIllegalFunctionCall);  // also refuses NaN
    return {static_cast<std::uint16_t>(raster::roundHalfAway(static_cast<float>(turn) * f)), radiusLine};
}

Scaling scalingFor(std::optional<double> aspect) {
    if (!aspect) return {false, kDefaultScale};
    const float a = static_cast<float>(*aspect);
    if (std::isnan(a)) throw ProgramError(kIllegalFunctionCall);
    if (std::fabs(a) >= 1.0f) return {true, raster::roundHalfAway(256.0f / a)};
    return {false, raster::roundHalfAway(256.0f * a)};
}

void requireSixteenBits(int v) {
    if (v < -32768 || v > 32767) throw ProgramError(kOverflow);
}

// The radius line to an end: from the centre, clamped to the page, to the
// first point visited at the end's position, if that point is on the page.
// Every pixel is set to the one colour, so when it is drawn does not matter.
void drawRadiusLine(Canvas& c, int xc, int yc, int r, int octant, Scaling scale, std::uint16_t position, bool lit) {
    const auto at = raster::firstAtPosition(position, octant, r);
    if (!at) return;
    raster::OctantSteps s(r);
    for (int x = 0; x < at->x; ++x) {
        if (s.last()) return;  // the steps end before it
        s.next();
    }
    const raster::OctantPoint& p = raster::kOctantPoints[at->k];
    const int X = at->x, Y = static_cast<int>(s.y());
    const int a = p.yAcross ? Y : X, b = p.yAcross ? X : Y;
    const int x = xc + p.sx * (scale.horizontal ? scale(a) : a);
    const int y = yc + p.sy * (scale.horizontal ? b : scale(b));
    if (Canvas::onPage(x, y)) raster::plotLine(c, raster::clampX(xc), raster::clampY(yc), x, y, lit);
}

}  // namespace

void drawCircle(DisplayState& d, int xc, int yc, int r, std::optional<int> colour, std::optional<double> start,
                std::optional<double> stop, std::optional<double> aspect) {
    raster::requireGraphics(d);
    requireSixteenBits(xc);
    requireSixteenBits(yc);
    requireSixteenBits(r);
    if (r < 0) throw ProgramError(kIllegalFunctionCall);
    d.lastPoint = {xc, yc};

    const int octant = raster::roundHalfAway(static_cast<float>(r) * kOctantPerRadius);
    const int turn = 8 * octant;
    Arc arc{arcEnd(start, turn, 0), arcEnd(stop, turn, 0xFFFF), false};
    const Scaling scale = scalingFor(aspect);
    const bool lit = raster::litColour(colour, true);
    if (arc.start.position > arc.stop.position) {
        std::swap(arc.start, arc.stop);
        arc.outside = true;
    }

    // No angles, or angles that take in every step: the whole figure.
    if (!arc.outside && arc.start.position == 0 && arc.stop.position == 0xFFFF) {
        raster::plotWholeFigure(d.canvas, xc, yc, r, scale, lit);
    } else {
        const raster::ArcSteps steps = raster::arcStepsOf(arc, octant, r);
        if (raster::coversEveryStep(steps, r))
            raster::plotWholeFigure(d.canvas, xc, yc, r, scale, lit);
        else
            raster::plotArcFigure(d.canvas, xc, yc, r, scale, lit, steps);
    }
    // An end at the other's position is taken by the start.
    if (arc.start.radiusLine) drawRadiusLine(d.canvas, xc, yc, r, octant, scale, arc.start.position, lit);
    if (arc.stop.radiusLine && arc.stop.position != arc.start.position)
        drawRadiusLine(d.canvas, xc, yc, r, octant, scale, arc.stop.position, lit);
    d.touch();
}

}  // namespace ds
