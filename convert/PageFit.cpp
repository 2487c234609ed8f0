/*
 * Computes where an image lands on the page, working in physical lengths because page pixels are
 * not square.
 */
#include "convert/PageFit.h"

#include <algorithm>
#include <cmath>

#include "raster/Canvas.h"

namespace ds {

PagePlace fitOnPage(int width, int height, PixelShape shape, int rows, bool stretch) {
    if (stretch) return {0, 0, kPageWidth, rows};
    if (width == kPageWidth && (height == kPageHeight || height == kDrawingRows)) return {0, 0, width, height};
    // Compare in real lengths: page pixels are 5 wide and 12 high.
    const double shownWidth = width * shape.width, shownHeight = height * shape.height;
    // The tighter direction sets the scale. A square-pixel 100 x 100 image on 200 rows gets
    // min(32, 24) = 24, so it becomes 480 x 200 at x = 80, y = 0.
    const double scale =
        std::min(kPageWidth * kPagePixelShape.width / shownWidth, rows * kPagePixelShape.height / shownHeight);
    PagePlace place;
    // The clamp keeps a very thin image at least one pixel wide.
    place.width = std::clamp(static_cast<int>(std::lround(shownWidth * scale / kPagePixelShape.width)), 1, kPageWidth);
    place.height = std::clamp(static_cast<int>(std::lround(shownHeight * scale / kPagePixelShape.height)), 1, rows);
    place.x = (kPageWidth - place.width) / 2;
    place.y = (rows - place.height) / 2;
    return place;
}

}  // namespace ds
