/*
 * Turns the RGBA rows of a PngRowReader into brightness. forEachGreyRow() hides whether they come
 * singly or from an image decoded whole, and decodePng() gathers what it hands out into one
 * GreyImage. Both use up the reader's rows, so a reader serves one pass.
 */
#include "convert/PngRead.h"

#include <algorithm>
#include <string>

#include "convert/ConvertError.h"
#include "convert/PngFacts.h"

namespace ds {
namespace {

std::string sizeOf(const PngRowReader& reader) {
    return std::to_string(reader.width()) + " x " + std::to_string(reader.height()) + " pixels";
}

std::uint64_t pixelsOf(const PngRowReader& reader) {
    // Widened before multiplying: 1000000 x 3000 would already overflow a 32-bit int.
    return std::uint64_t(reader.width()) * std::uint64_t(reader.height());
}

}  // namespace

void forEachGreyRow(PngRowReader& reader, const std::function<void(std::span<const float>)>& each) {
    const auto width = static_cast<std::size_t>(reader.width());
    std::vector<float> grey(width);
    if (reader.interlaced()) {
        // Only this branch needs the limit, as it holds the whole image: 2^25 pixels take 128 MiB
        // of RGBA.
        if (pixelsOf(reader) > kMaxPngPixels)
            throw ConvertError("interlaced PNG too large to convert (" + sizeOf(reader) +
                               "); save it without interlacing");
        const std::vector<std::uint8_t> rgba = reader.wholeImage();
        for (std::size_t y = 0; y < static_cast<std::size_t>(reader.height()); ++y) {
            brightnessOfRgba(std::span(rgba).subspan(y * width * 4, width * 4), grey);
            // The same buffer serves every row, so the callback must copy what it wants to keep.
            each(grey);
        }
        return;
    }
    for (int y = 0; y < reader.height(); ++y) {
        brightnessOfRgba(reader.nextRow(), grey);
        each(grey);
    }
}

DecodedPng decodePng(PngRowReader& reader) {
    if (pixelsOf(reader) > kMaxPngPixels) throw ConvertError("PNG too large to convert (" + sizeOf(reader) + ")");
    DecodedPng out;
    out.grey = GreyImage(reader.width(), reader.height());
    std::size_t at = 0;
    forEachGreyRow(reader, [&](std::span<const float> row) {
        std::copy(row.begin(), row.end(), out.grey.value.begin() + static_cast<std::ptrdiff_t>(at));
        at += row.size();
    });
    out.shape = reader.shape();
    return out;
}

DecodedPng decodePng(std::span<const std::uint8_t> bytes) {
    // The reader keeps a reference to the source, which is declared first so that it outlives the
    // reader.
    MemoryPngSource source(bytes);
    PngRowReader reader(source);
    return decodePng(reader);
}

}  // namespace ds
