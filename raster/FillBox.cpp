/*
 * Fills a solid rectangle between two opposite corners, in any order, after clamping them to the
 * page.
 */
#include <algorithm>
#include <cstring>

#include "raster/Raster.h"
#include "raster/RasterSupport.h"
#include "raster/RowSpan.h"

namespace ds {

void fillBox(DisplayState& d, int x1, int y1, int x2, int y2, std::optional<int> colour) {
    raster::requireGraphics(d);
    const bool lit = raster::litColour(colour, true);
    const int cx1 = raster::clampX(x1), cx2 = raster::clampX(x2);
    const int cy1 = raster::clampY(y1), cy2 = raster::clampY(y2);
    const int xl = std::min(cx1, cx2), xr = std::max(cx1, cx2);
    const int top = std::min(cy1, cy2), bottom = std::max(cy1, cy2);
    // Rows 3 to 6 take two memsets of (6 - 3) / 2 + 1 = 2 and (6 - 4) / 2 + 1 = 2 rows: 3 and 5,
    // then 4 and 6.
    if (xl == 0 && xr == kPageWidth - 1) {
        // Whole rows: those of each bank follow one another, as for the StatusRow.
        for (int y = top; y <= std::min(top + 1, bottom); ++y)
            std::memset(d.canvas.bytes.data() + Canvas::rowOffset(y), lit ? 0xFF : 0x00,
                        static_cast<std::size_t>((bottom - y) / 2 + 1) * kBytesPerRow);
    } else {
        for (int y = top; y <= bottom; ++y)
            raster::plotRowSpan(d.canvas.bytes.data() + Canvas::rowOffset(y), xl, xr, lit);
    }
    // Keeps the second corner as given, not clamped, so it may lie off the page.
    d.lastPoint = {x2, y2};
    d.touch();
}

}  // namespace ds
