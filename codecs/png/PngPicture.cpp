// What a PngPicture is, whichever encoder makes its PNG.
#include "codecs/png/PngEncoder.h"

namespace ds {

std::size_t PngPicture::rowBytes() const {
    // Rounds up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes, 10 Rgb pixels take
    // 30.
    const int bitsPerPixel = pixels == PngPixels::Rgb ? 24 : bitDepth;
    return (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8;
}

bool encodable(const PngPicture& p) {
    if (p.width <= 0 || p.height <= 0) return false;
    if (p.pixels == PngPixels::Rgb && p.bitDepth != 8) return false;
    if (p.pixels == PngPixels::Palette) {
        const bool depthOk = p.bitDepth == 1 || p.bitDepth == 2 || p.bitDepth == 4 || p.bitDepth == 8;
        // The depth is tested before it is used as a shift; depth 2 allows up to 4 colours.
        if (!depthOk || p.palette.empty() || p.palette.size() > (std::size_t{1} << p.bitDepth)) return false;
    }
    if (p.pixelShape && (p.pixelShape->width <= 0 || p.pixelShape->height <= 0)) return false;
    // Extra bytes after the last row are accepted.
    return p.rows.size() >= p.rowBytes() * static_cast<std::size_t>(p.height);
}

}  // namespace ds
