/*
 * Puts a PNG file together in memory without a PNG library. encodePlainPng turns away pictures
 * that are not encodable, then encodeChunks appends the signature and the chunks in file order,
 * with appendChunk framing each by its length and CRC. The pixels pass through unfilteredRows and
 * zlibCompress to become the single IDAT chunk.
 */
#include "codecs/png/PlainPngEncoder.h"

#include <array>
#include <new>
#include <string_view>

#include "codecs/png/Deflate.h"

namespace ds {
namespace {

// Entry n is the CRC of the single byte n, worked out bit by bit from the lowest, so that
// appendChunk needs one lookup per byte.
std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

void appendBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    static const std::array<std::uint32_t, 256> table = crcTable();
    appendBig32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so it starts here. For the empty
    // IEND it runs over the four type bytes alone.
    const std::size_t crcFrom = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = crcFrom; i < out.size(); ++i) crc = table[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
    appendBig32(out, crc ^ 0xFFFFFFFFu);
}

// Each row behind filter type 0 (none), as the image data holds it.
std::vector<std::uint8_t> unfilteredRows(const PngPicture& p) {
    const std::size_t bytes = p.rowBytes();
    std::vector<std::uint8_t> out;
    // One byte more per row for the filter type: 10 one-bit pixels take 2 bytes, so 3 here.
    out.reserve((bytes + 1) * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        out.push_back(0);
        const auto row = p.rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * bytes);
        out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(bytes));
    }
    return out;
}

std::vector<std::uint8_t> encodeChunks(const PngPicture& p) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<std::uint8_t> header;
    appendBig32(header, static_cast<std::uint32_t>(p.width));
    appendBig32(header, static_cast<std::uint32_t>(p.height));
    // In PNG 2 means red, green and blue, 3 palette indices. The three zeros below are deflate,
    // the standard filter method and no interlacing.
    const std::uint8_t colourType = p.pixels == PngPixels::Rgb ? 2 : 3;
    header.insert(header.end(), {static_cast<std::uint8_t>(p.bitDepth), colourType, 0, 0, 0});
    appendChunk(out, "IHDR", header);
    if (p.pixels == PngPixels::Palette) {
        std::vector<std::uint8_t> palette;
        for (const Rgb& c : p.palette) palette.insert(palette.end(), {c.r, c.g, c.b});
        appendChunk(out, "PLTE", palette);
    }
    if (p.pixelShape) {
        // Pixels per unit: a pixel w wide and h high fits h times across
        // where it fits w times down; the unit is unknown.
        std::vector<std::uint8_t> physical;
        // A pixel 5 wide and 12 high is written as 12 across, 5 down.
        appendBig32(physical, static_cast<std::uint32_t>(p.pixelShape->height));
        appendBig32(physical, static_cast<std::uint32_t>(p.pixelShape->width));
        physical.push_back(0);
        appendChunk(out, "pHYs", physical);
    }
    for (const auto& [key, text] : p.texts) {
        std::vector<std::uint8_t> data(key.begin(), key.end());
        // The zero byte parts key from text; the text itself gets no terminator.
        data.push_back(0);
        data.insert(data.end(), text.begin(), text.end());
        appendChunk(out, "tEXt", data);
    }
    appendChunk(out, "IDAT", zlibCompress(unfilteredRows(p)));
    appendChunk(out, "IEND", {});
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodePlainPng(const PngPicture& picture) {
    // Must come first: the row copying relies on positive sides and on rows holding height times
    // rowBytes() bytes.
    if (!encodable(picture)) return std::nullopt;
    try {
        return encodeChunks(picture);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace ds
