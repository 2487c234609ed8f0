/*
 * Takes two things from a PNG: the pixel shape, by walking the chunks of the raw file, and the
 * brightness, from decoded RGBA pixels.
 */
#include "convert/PngFacts.h"

#include <cstring>

namespace ds {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// Blends over black: white at alpha 128 comes out as 128, and a fully transparent pixel as 0.
float brightness(const std::uint8_t* rgba) {
    const float alpha = rgba[3] / 255.0f;
    return alpha * (0.299f * rgba[0] + 0.587f * rgba[1] + 0.114f * rgba[2]);
}

}  // namespace

PixelShape pngPixelShape(std::span<const std::uint8_t> bytes) {
    // Starts past the signature, which is not compared here.
    std::size_t at = sizeof kSignature;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(&bytes[at]);
        const char* type = reinterpret_cast<const char*>(&bytes[at + 4]);
        if (std::memcmp(type, "IDAT", 4) == 0) break;
        // A chunk claiming more data than is left ends the search, which keeps the reads below
        // within the file.
        if (length > bytes.size() - at - 8) break;
        if (std::memcmp(type, "pHYs", 4) == 0 && length == 9) {
            const std::uint32_t across = bigEndian32(&bytes[at + 8]);
            const std::uint32_t down = bigEndian32(&bytes[at + 12]);
            // More pixels per unit across means narrower pixels.
            if (across != 0 && down != 0) return PixelShape{double(down), double(across)};
            break;
        }
        // The 12 covers the length, type and checksum, four bytes each.
        at += std::size_t{length} + 12;
    }
    return {};
}

// `rgba` must hold four bytes for each of the width x height pixels.
GreyImage greyOfRgba(std::span<const std::uint8_t> rgba, int width, int height) {
    GreyImage grey(width, height);
    for (std::size_t i = 0; i < grey.value.size(); ++i) grey.value[i] = brightness(&rgba[i * 4]);
    return grey;
}

}  // namespace ds
