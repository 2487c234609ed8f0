#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "convert/Images.h"
#include "convert/OneBit.h"
#include "convert/PageFit.h"
#include "convert/PngRead.h"
#include "convert/Resample.h"
#include "raster/Canvas.h"

namespace ds {

// The Canvas a picture file loads into, as the program loads it (a header
// asking for fewer bytes leaves the rest of the page black). ConvertError
// for a file without the picture mark or one cut short.
Canvas canvasOfPictureFile(std::span<const std::uint8_t> file);

// The picture file of a page whose hidden bytes are zero.
std::vector<std::uint8_t> pictureFileOf(const Canvas& canvas);

// The first `rows` rows of the page (200, or 192 to leave out the status row).
OneBitImage pageRows(const Canvas& canvas, int rows);

struct PageFromPngOptions {
    int rows = kPageHeight;  // 192 leaves the status row black
    bool stretch = false;    // fill the rows instead of keeping the shape
    OneBitOptions oneBit;
};

// A PNG scaled onto the page (kept in shape, centred, black around it) and
// made one bit; the hidden bytes stay zero. Its rows are taken as they
// come, so that no more than the page and a few rows are held.
class PageFromPng {
public:
    PageFromPng(int width, int height, PixelShape shape, const PageFromPngOptions& options);
    // The brightness of the PNG's next row, top to bottom.
    void add(std::span<const float> row) { resampler_.add(row); }
    // Once every row has been added.
    [[nodiscard]] Canvas page() const;

private:
    PageFromPngOptions options_;
    PagePlace place_;
    RowResampler resampler_;
};

// The same of a PNG decoded whole.
Canvas pageFromPng(const DecodedPng& png, const PageFromPngOptions& options);

}  // namespace ds
