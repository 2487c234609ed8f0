/*
 * Builds PNGs from the display or from a picture file, and a picture file from pixels the browser
 * decoded. The two PNG makers fill a PngImage and leave the file format to encodePng().
 */
#include "host/web/PagePngs.h"

#include <string>

#include "convert/PictureConvert.h"
#include "convert/PngFacts.h"
#include "host/web/PngEncoder.h"

namespace ds {

std::vector<std::uint8_t> screenPng(const DisplayState& display) {
    PngImage image;
    image.width = kPageWidth;
    image.height = kPageHeight;
    // The fixed-size span below requires exactly this many bytes, three to a pixel.
    image.rows.resize(static_cast<std::size_t>(kScreenPixels) * 3);
    RenderOptions options;
    options.textCursor = true;
    renderScreenRgb(display, options, std::span<std::uint8_t, kScreenPixels * 3>(image.rows));
    pixelsPerUnit(kPagePixelShape, image.across, image.down);
    // Only the low four bits name the colour, so 0x1E is written as "14"; modes other than text
    // report 0.
    const int border = display.mode == ScreenMode::Text ? (display.text.border & 0x0F) : 0;
    image.texts.emplace_back("Border", std::to_string(border));
    return encodePng(image);
}

std::vector<std::uint8_t> picturePng(std::span<const std::uint8_t> pictureFile, Rgb colour) {
    const OneBitImage page = pageRows(canvasOfPictureFile(pictureFile), kPageHeight);
    PngImage image;
    image.width = page.width;
    image.height = page.height;
    image.colour = PngImage::Colour::Palette;
    image.bitDepth = 1;
    // A pixel's bit is its palette index: 0 is black, 1 the given colour.
    image.palette = {Rgb{0, 0, 0}, colour};
    image.rows = packedOneBitRows(page);
    pixelsPerUnit(kPagePixelShape, image.across, image.down);
    return encodePng(image);
}

std::vector<std::uint8_t> pictureOfRgba(std::span<const std::uint8_t> rgba, int width, int height,
                                        std::span<const std::uint8_t> png, const OneBitOptions& oneBit) {
    // RGBA pixels carry no pixel shape, so that is read from the PNG file itself.
    DecodedPng decoded{greyOfRgba(rgba, width, height), pngPixelShape(png)};
    PageFromPngOptions options;
    options.oneBit = oneBit;
    return pictureFileOf(pageFromPng(decoded, options));
}

}  // namespace ds
