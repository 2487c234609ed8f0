/*
 * Converts between pattern files and one-bit images. Both directions share one layout: width and
 * height as low-byte-first words, then rows that each start on a fresh byte. Both also apply the
 * same size limits, but patternOfFile words a breach as a wrong file and checkPatternSize as an
 * image too large.
 */
#include "convert/PatternConvert.h"

#include <string>

#include "convert/ConvertError.h"
#include "raster/Canvas.h"

namespace ds {
namespace {

// Rounds up to whole bytes: 9 pixels take 2.
std::size_t rowBytes(std::size_t width) { return (width + 7) / 8; }

std::string size(std::size_t width, std::size_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

OneBitImage patternOfFile(std::span<const std::uint8_t> file) {
    if (file.size() < 4) throw ConvertError("not a pattern file: too short for its width and height");
    const std::size_t width = file[0] | (file[1] << 8), height = file[2] | (file[3] << 8);
    if (width == 0 || height == 0)
        throw ConvertError("empty pattern (" + size(width, height) + "): nothing to convert");
    const std::size_t needed = rowBytes(width) * height;
    // The byte limit can bite before the page limits do: at 640 pixels across, 99 rows need 7920
    // bytes and fit, while 100 need 8000 and exceed 7996.
    if (width > kPageWidth || height > kPageHeight || needed > kPatternDataBytes)
        throw ConvertError("not a pattern file: a pattern of " + size(width, height) +
                           " pixels cannot come from the page");
    // Only a shortage is an error; bytes after the rows are ignored.
    if (file.size() < 4 + needed)
        throw ConvertError("pattern file cut short: " + std::to_string(file.size()) + " bytes, its " +
                           size(width, height) + " pattern needs " + std::to_string(4 + needed));
    OneBitImage image(static_cast<int>(width), static_cast<int>(height));
    const std::uint8_t* rows = file.data() + 4;
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            image.set(int(x), int(y), (rows[y * rowBytes(width) + x / 8] & (0x80u >> (x % 8))) != 0);
    return image;
}

void checkPatternSize(std::size_t width, std::size_t height) {
    const std::size_t needed = rowBytes(width) * height;
    if (width > kPageWidth || height > kPageHeight || needed > kPatternDataBytes)
        throw ConvertError("too large for a pattern: " + size(width, height) + " pixels need " +
                           std::to_string(needed) + " bytes; a pattern holds at most " +
                           std::to_string(kPatternDataBytes) + " bytes, 640 pixels across and 200 down");
}

std::vector<std::uint8_t> patternFileOf(const OneBitImage& image) {
    const std::size_t width = image.width, height = image.height;
    // Keeps the writes below inside the buffer: 4 header bytes and at most 7996 of rows end by
    // byte 8000 of 8064. It also ensures both sizes fit their 16-bit words.
    checkPatternSize(width, height);
    std::vector<std::uint8_t> file(kPatternFileBytes, 0);
    file[0] = width & 0xFF;
    file[1] = static_cast<std::uint8_t>(width >> 8);
    file[2] = height & 0xFF;
    file[3] = static_cast<std::uint8_t>(height >> 8);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            if (image.at(int(x), int(y)))
                file[4 + y * rowBytes(width) + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    return file;
}

}  // namespace ds
