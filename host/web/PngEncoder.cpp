/*
 * Writes a PngImage out as a complete PNG file in memory. encodePng() assembles the contents of
 * each chunk in a separate vector, and ChunkWriter appends it to the output with its length and
 * checksum. The pixel rows get their filter bytes in filteredRows() and are compressed into a
 * single IDAT. The image's fields are used as given, so rows must hold height times rowBytes()
 * bytes.
 */
#include "host/web/PngEncoder.h"

#include <array>

#include "host/web/Deflate.h"

namespace ds {
namespace {

// The CRC-32 of each single byte value, with bits taken lowest first, so that chunk() can go a
// byte at a time.
std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// Holds a reference to the output, which must outlive the writer.
class ChunkWriter {
public:
    explicit ChunkWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void chunk(const char* type, const std::vector<std::uint8_t>& data) {
        // The length counts the data alone, while the checksum also covers the four type letters,
        // so crcFrom is taken after the length is written.
        big32(static_cast<std::uint32_t>(data.size()));
        const std::size_t crcFrom = out_.size();
        out_.insert(out_.end(), type, type + 4);
        out_.insert(out_.end(), data.begin(), data.end());
        // PNG starts the CRC at all ones and stores it inverted.
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = crcFrom; i < out_.size(); ++i) crc = table_[(crc ^ out_[i]) & 0xFF] ^ (crc >> 8);
        big32(crc ^ 0xFFFFFFFFu);
    }

private:
    void big32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(v >> shift));
    }

    std::vector<std::uint8_t>& out_;
    std::array<std::uint32_t, 256> table_ = crcTable();
};

void appendBig32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int shift = 24; shift >= 0; shift -= 8) v.push_back(static_cast<std::uint8_t>(x >> shift));
}

std::size_t rowBytes(const PngImage& image) {
    const int channels = image.colour == PngImage::Colour::Rgb ? 3 : 1;
    // Rounds up to whole bytes: at 1 bit, 640 pixels take 80 bytes and 641 take 81.
    return (static_cast<std::size_t>(image.width) * channels * image.bitDepth + 7) / 8;
}

// Every row behind filter type 0 (none).
std::vector<std::uint8_t> filteredRows(const PngImage& image) {
    const std::size_t bytes = rowBytes(image);
    std::vector<std::uint8_t> out;
    out.reserve((bytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        out.push_back(0);
        const auto row = image.rows.begin() + static_cast<std::ptrdiff_t>(y * bytes);
        out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(bytes));
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const PngImage& image) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    ChunkWriter w(out);
    std::vector<std::uint8_t> header;
    appendBig32(header, static_cast<std::uint32_t>(image.width));
    appendBig32(header, static_cast<std::uint32_t>(image.height));
    // The enum values are PNG's own colour type numbers. The three zeros are the compression
    // method, filter method and no interlacing.
    header.insert(header.end(), {static_cast<std::uint8_t>(image.bitDepth),
                                 static_cast<std::uint8_t>(image.colour), 0, 0, 0});
    w.chunk("IHDR", header);
    // PNG requires the palette, and pHYs below, to come before IDAT.
    if (image.colour == PngImage::Colour::Palette) {
        std::vector<std::uint8_t> palette;
        for (const Rgb& c : image.palette) palette.insert(palette.end(), {c.r, c.g, c.b});
        w.chunk("PLTE", palette);
    }
    if (image.across != 0 && image.down != 0) {
        std::vector<std::uint8_t> physical;
        appendBig32(physical, image.across);
        appendBig32(physical, image.down);
        physical.push_back(0);  // unit unknown: only the ratio counts
        w.chunk("pHYs", physical);
    }
    for (const auto& [key, text] : image.texts) {
        std::vector<std::uint8_t> data(key.begin(), key.end());
        // A zero byte separates the key from its text, so the key itself must not contain one.
        data.push_back(0);
        data.insert(data.end(), text.begin(), text.end());
        w.chunk("tEXt", data);
    }
    w.chunk("IDAT", zlibCompress(filteredRows(image)));
    w.chunk("IEND", {});
    return out;
}

}  // namespace ds
