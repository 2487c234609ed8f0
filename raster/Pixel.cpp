/*
 * Writes and reads single pixels on the graphics page. The two writers record the point before
 * testing it against the page, so an off-page point still moves LastPoint and still reaches
 * touch().
 */
#include "raster/Raster.h"
#include "raster/RasterSupport.h"

namespace ds {

void setPixel(DisplayState& d, int x, int y, std::optional<int> colour) {
    raster::requireGraphics(d);
    d.lastPoint = {x, y};
    if (Canvas::onPage(x, y)) d.canvas.setPixel(x, y, raster::litColour(colour, true));
    d.touch();
}

void resetPixel(DisplayState& d, int x, int y, std::optional<int> colour) {
    raster::requireGraphics(d);
    d.lastPoint = {x, y};
    if (Canvas::onPage(x, y)) d.canvas.setPixel(x, y, raster::litColour(colour, false));
    d.touch();
}

int readPixel(const DisplayState& d, int x, int y) {
    raster::requireGraphics(d);
    if (!Canvas::onPage(x, y)) return -1;
    return d.canvas.pixel(x, y) ? 1 : 0;
}

}  // namespace ds
