#include "convert/PngRead.h"

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "convert/ConvertError.h"

namespace ds {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// The pixel shape recorded in pHYs (pixels per unit across and down), read
// straight from the chunks: only chunks before the image data count.
PixelShape pixelShapeOf(std::span<const std::uint8_t> bytes) {
    std::size_t at = sizeof kSignature;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(&bytes[at]);
        const char* type = reinterpret_cast<const char*>(&bytes[at + 4]);
        if (std::memcmp(type, "IDAT", 4) == 0) break;
        if (length > bytes.size() - at - 8) break;
        if (std::memcmp(type, "pHYs", 4) == 0 && length == 9) {
            const std::uint32_t across = bigEndian32(&bytes[at + 8]);
            const std::uint32_t down = bigEndian32(&bytes[at + 12]);
            // More pixels per unit across means narrower pixels.
            if (across != 0 && down != 0) return PixelShape{double(down), double(across)};
            break;
        }
        at += std::size_t{length} + 12;
    }
    return {};
}

float brightness(const std::uint8_t* rgba) {
    const float alpha = rgba[3] / 255.0f;
    return alpha * (0.299f * rgba[0] + 0.587f * rgba[1] + 0.114f * rgba[2]);
}

struct PngImageGuard {
    png_image image{};
    PngImageGuard() { image.version = PNG_IMAGE_VERSION; }
    ~PngImageGuard() { png_image_free(&image); }
};

}  // namespace

DecodedPng decodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        throw ConvertError("not a PNG file");
    PngImageGuard guard;
    png_image& image = guard.image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw ConvertError(std::string("damaged PNG: ") + image.message);
    const std::uint64_t pixels = std::uint64_t{image.width} * image.height;
    if (pixels == 0 || pixels > kMaxPngPixels)
        throw ConvertError("PNG too large to convert (" + std::to_string(image.width) + " x " +
                           std::to_string(image.height) + " pixels)");
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        throw ConvertError(std::string("damaged or truncated PNG: ") + image.message);

    DecodedPng out;
    out.grey = GreyImage(static_cast<int>(image.width), static_cast<int>(image.height));
    for (std::size_t i = 0; i < out.grey.value.size(); ++i) out.grey.value[i] = brightness(&rgba[i * 4]);
    out.shape = pixelShapeOf(bytes);
    return out;
}

}  // namespace ds
