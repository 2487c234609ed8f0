/*
 * Moves pictures between files, the page canvas and one-bit images. Reading goes through
 * canvasOfPictureFile and pageRows; writing ends in pictureFileOf. For a PNG, PageFromPng fixes
 * the placement when built, takes grey rows through add, and yields the canvas from page() once
 * the rows are in.
 */
#include "convert/PictureConvert.h"

#include <string>

#include "base/ProgramError.h"
#include "convert/ConvertError.h"
#include "disk/BlockReader.h"
#include "disk/PictureImage.h"

namespace ds {

Canvas canvasOfPictureFile(std::span<const std::uint8_t> file) {
    Canvas canvas;
    MemorySource source(file.data(), file.size());
    try {
        readPicture(source, canvas);
    } catch (const ProgramError& e) {
        if (e.number == kBadFileMode)
            throw ConvertError("not a picture file (it does not begin with the picture mark FD hex)");
        // Bytes 5 and 6 hold the image length, low byte first, and are looked at only if the whole
        // header is present.
        const unsigned wanted = file.size() >= kImageHeaderBytes ? (file[5] | (file[6] << 8)) : 0;
        throw ConvertError("picture file cut short: " + std::to_string(file.size()) + " bytes, " +
                           (wanted ? "its header asks for " + std::to_string(wanted) + " image bytes"
                                   : std::string("not even its 7-byte header")));
    }
    return canvas;
}

std::vector<std::uint8_t> pictureFileOf(const Canvas& canvas) {
    // Works on a copy and clears the tail of both banks past the displayed bytes, so leftovers
    // there do not reach the file.
    Canvas page = canvas;
    for (int bank = 0; bank < 2; ++bank)
        for (int i = kDisplayedBankBytes; i < kBankSize; ++i) page.bytes[bank * kBankSize + i] = 0;
    const PictureFileBytes bytes = pictureFileBytes(page);
    return {bytes.begin(), bytes.end()};
}

OneBitImage pageRows(const Canvas& canvas, int rows) {
    OneBitImage out(kPageWidth, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < kPageWidth; ++x) out.set(x, y, canvas.pixel(x, y));
    return out;
}

// The resampler is sized from place_, and members are initialised in the order the class declares
// them, so place_ has to be declared before resampler_.
PageFromPng::PageFromPng(int width, int height, PixelShape shape, const PageFromPngOptions& options)
    : options_(options),
      place_(fitOnPage(width, height, shape, options.rows, options.stretch)),
      resampler_(width, height, place_.width, place_.height) {}

Canvas PageFromPng::page() const {
    // Done on the finished, page-sized grey image, since without a threshold the cut depends on
    // the brightness range of the whole image.
    const OneBitImage bits = toOneBit(resampler_.result(), options_.oneBit);
    Canvas canvas;
    // A 640 x 200 image is placed at full height even when 192 rows are kept; the second test then
    // drops its last 8 rows.
    for (int y = 0; y < place_.height && place_.y + y < options_.rows; ++y)
        for (int x = 0; x < place_.width; ++x)
            if (bits.at(x, y)) canvas.setPixel(place_.x + x, place_.y + y, true);
    return canvas;
}

// The route for a PNG already decoded: its rows are fed from the top, each a slice of width values
// starting at y * width.
Canvas pageFromPng(const DecodedPng& png, const PageFromPngOptions& options) {
    PageFromPng page(png.grey.width, png.grey.height, png.shape, options);
    const auto width = static_cast<std::size_t>(png.grey.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(png.grey.height); ++y)
        page.add(std::span<const float>(png.grey.value).subspan(y * width, width));
    return page.page();
}

}  // namespace ds
