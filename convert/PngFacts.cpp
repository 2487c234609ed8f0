/*
 * Turns RGBA pixels into brightness from 0 to 255, and finds a file's pixel shape by feeding it
 * whole to PixelShapeScan.
 */
#include "convert/PngFacts.h"

#include "convert/PixelShapeScan.h"

namespace ds {
namespace {

float brightness(const std::uint8_t* rgba) {
    // Scaling by alpha blends over black: white at alpha 51 gives 0.2 * 255 = 51.
    const float alpha = rgba[3] / 255.0f;
    return alpha * (0.299f * rgba[0] + 0.587f * rgba[1] + 0.114f * rgba[2]);
}

}  // namespace

PixelShape pngPixelShape(std::span<const std::uint8_t> bytes) {
    PixelShapeScan scan;
    scan.feed(bytes);
    return scan.shape();
}

void brightnessOfRgba(std::span<const std::uint8_t> rgba, std::span<float> grey) {
    for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = brightness(&rgba[i * 4]);
}

GreyImage greyOfRgba(std::span<const std::uint8_t> rgba, int width, int height) {
    GreyImage grey(width, height);
    brightnessOfRgba(rgba, grey.value);
    return grey;
}

}  // namespace ds
