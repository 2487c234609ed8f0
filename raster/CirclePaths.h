#pragma once

#include "raster/ArcSteps.h"
#include "raster/Canvas.h"
#include "raster/CircleSteps.h"

// The two ways drawCircle sets the points of its figure: every point of the
// eight octants, or those of each octant that lie on the arc.
namespace ds::raster {

// Every point of the figure: the whole circle or ellipse.
void plotWholeFigure(Canvas& c, int xc, int yc, int r, Scaling scale, bool lit);

// The points of each octant within its steps.
void plotArcFigure(Canvas& c, int xc, int yc, int r, Scaling scale, bool lit, const ArcSteps& steps);

}  // namespace ds::raster
