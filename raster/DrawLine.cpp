#include <cstdlib>

#include "raster/Raster.h"
#include "raster/RasterSupport.h"

namespace ds {

namespace raster {

void plotLine(Canvas& c, int x1, int y1, int x2, int y2, bool lit) {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x2 < x1 ? -1 : 1;
    const int sy = y2 < y1 ? -1 : 1;
    // Equal lengths step along y.
    const bool alongX = dy < dx;
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    int x = x1, y = y1;
    int err = major / 2;
    for (int i = 0; i <= major; ++i) {
        plot(c, x, y, lit);
        err += minor;
        if (err >= major) {
            err -= major;
            if (alongX) y += sy; else x += sx;
        }
        if (alongX) x += sx; else y += sy;
    }
}

}  // namespace raster

void drawLine(DisplayState& d, int x1, int y1, int x2, int y2, std::optional<int> colour) {
    raster::requireGraphics(d);
    raster::plotLine(d.canvas, raster::clampX(x1), raster::clampY(y1), raster::clampX(x2),
                     raster::clampY(y2), raster::litColour(colour, true));
    d.lastPoint = {x2, y2};
    d.touch();
}

}  // namespace ds
