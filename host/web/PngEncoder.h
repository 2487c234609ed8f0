#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "raster/ScreenRender.h"

namespace ds {

// An image as a PNG holds it, before compression.
struct PngImage {
    enum class Colour : std::uint8_t { Rgb = 2, Palette = 3 };
    int width = 0, height = 0;
    Colour colour = Colour::Rgb;
    int bitDepth = 8;
    std::vector<Rgb> palette;                   // for Colour::Palette
    std::vector<std::uint8_t> rows;             // each row whole bytes, no filter byte
    std::uint32_t across = 0, down = 0;         // pHYs pixels per unit; none when 0
    std::vector<std::pair<std::string, std::string>> texts;  // tEXt key and text
};

// The PNG file: IHDR, PLTE, pHYs, tEXt, one IDAT and IEND, in that order.
std::vector<std::uint8_t> encodePng(const PngImage& image);

}  // namespace ds
