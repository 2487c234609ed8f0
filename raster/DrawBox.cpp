/*
 * Draws a box outline as four lines around its clamped corners, each starting where the one before
 * ended, while lastPoint keeps the second corner as given, even off the page.
 */
#include "raster/Raster.h"
#include "raster/RasterSupport.h"

namespace ds {

void drawBox(DisplayState& d, int x1, int y1, int x2, int y2, std::optional<int> colour) {
    raster::requireGraphics(d);
    const bool lit = raster::litColour(colour, true);
    const int l = raster::clampX(x1), t = raster::clampY(y1);
    const int r = raster::clampX(x2), b = raster::clampY(y2);
    auto& c = d.canvas;
    raster::plotLine(c, l, t, r, t, lit);
    raster::plotLine(c, r, t, r, b, lit);
    raster::plotLine(c, r, b, l, b, lit);
    raster::plotLine(c, l, b, l, t, lit);
    d.lastPoint = {x2, y2};
    d.touch();
}

}  // namespace ds
