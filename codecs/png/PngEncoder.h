#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "raster/Canvas.h"
#include "raster/ScreenRender.h"

namespace ds {

enum class PngPixels {
    Rgb,      // 8 bits each of red, green and blue
    Palette,  // indices into `palette`, `bitDepth` bits each
};

// A picture to encode: rows of packed pixels, top to bottom, each row
// starting on a byte.
struct PngPicture {
    int width = 0, height = 0;
    PngPixels pixels = PngPixels::Rgb;
    int bitDepth = 8;          // 8 for Rgb; 1, 2, 4 or 8 for Palette
    std::vector<Rgb> palette;  // Palette only
    std::vector<std::uint8_t> rows;
    // Recorded in a pHYs chunk when given: how wide a pixel is to how high.
    std::optional<PixelAspect> pixelShape;
    std::vector<std::pair<std::string, std::string>> texts;  // tEXt chunks: key, text

    std::size_t rowBytes() const;
};

// Whether the picture makes a PNG: a size, a depth its pixels can have, a
// palette that fits the depth, a pixel shape of positive sides, rows enough.
bool encodable(const PngPicture& picture);

// The PNG file of the picture; nullopt when it is not encodable or memory
// runs out. Natively libpng makes it (PngEncoder.cpp); where there is no
// libpng, as on the web page, encodePlainPng does (PngEncoderWithoutLibpng.cpp).
std::optional<std::vector<std::uint8_t>> encodePng(const PngPicture& picture);

}  // namespace ds
