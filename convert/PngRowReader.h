#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "convert/Images.h"
#include "convert/PngByteSource.h"

namespace ds {

// The widest PNG read: one row of it, in every form it takes on the way,
// stays within a few tens of megabytes. Any height is read.
inline constexpr std::uint32_t kMaxPngWidth = 1'000'000;

// A PNG of any colour type and bit depth read one row at a time as 8-bit
// RGBA (of 16-bit samples their high bytes), so that reading it costs a few
// rows, not its area. Nothing libpng allocates for it may exceed what its
// bytes hold plus a row of its pixels, whatever its chunks claim.
class PngRowReader {
public:
    // Reads up to the image data. Throws ConvertError for bytes that are not
    // a PNG, a damaged header or one too wide.
    explicit PngRowReader(PngByteSource& source);
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    int width() const;
    int height() const;
    // An interlaced image comes only whole.
    bool interlaced() const;
    // From the pHYs chunk, square without one.
    PixelShape shape() const;

    // The next row, width x 4 bytes, good until the next call. Throws
    // ConvertError for damaged or missing image data.
    std::span<const std::uint8_t> nextRow();
    // Every row, width x height x 4 bytes; the only way to read an
    // interlaced image. Throws as nextRow does.
    std::vector<std::uint8_t> wholeImage();

    struct Libpng;

private:
    void startRows();
    std::unique_ptr<Libpng> png_;
};

}  // namespace ds
