/*
 * Enlarges by repetition: integer division leads each output position back to its source, so x 5
 * to 9 read column 1.
 */
#include "convert/SquarePixels.h"

namespace ds {

OneBitImage aspectUpscale(const OneBitImage& image) {
    const int across = kPagePixelShape.width;
    const int down = kPagePixelShape.height;
    OneBitImage out(image.width * across, image.height * down);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set(x, y, image.at(x / across, y / down));
    return out;
}

}  // namespace ds
