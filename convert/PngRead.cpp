/*
 * Turns PNG bytes in memory into a brightness image and a pixel shape. The signature is compared
 * first, then libpng reads the header, the size is judged, and only after that is the pixel buffer
 * allocated and filled. Brightness comes from the decoded pixels, the shape from the undecoded
 * bytes.
 */
#include "convert/PngRead.h"

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "convert/ConvertError.h"
#include "convert/PngFacts.h"

namespace ds {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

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
    // Multiplied in 64 bits, because two 32-bit sides could wrap to a small product and slip under
    // the limit.
    const std::uint64_t pixels = std::uint64_t{image.width} * image.height;
    if (pixels == 0 || pixels > kMaxPngPixels)
        throw ConvertError("PNG too large to convert (" + std::to_string(image.width) + " x " +
                           std::to_string(image.height) + " pixels)");
    // Must be set before PNG_IMAGE_SIZE, which works from the format: four bytes a pixel here, so
    // at most 128 MiB.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        throw ConvertError(std::string("damaged or truncated PNG: ") + image.message);

    DecodedPng out;
    out.grey = greyOfRgba(rgba, static_cast<int>(image.width), static_cast<int>(image.height));
    out.shape = pngPixelShape(bytes);
    return out;
}

}  // namespace ds
