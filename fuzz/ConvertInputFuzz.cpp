// Any bytes as each kind of file the converter reads: a PNG onto the page
// (cut and dithered) and as a pattern, a picture, a pattern and a font to
// PNG. Only the converter's own refusals may come out, never a crash.
#include <cstdint>
#include <span>

#include "convert/ConvertError.h"
#include "convert/FontSheetImage.h"
#include "convert/PatternConvert.h"
#include "convert/PictureConvert.h"
#include "convert/PngRead.h"
#include "convert/PngWrite.h"

namespace {

template <typename Step>
void refusedOrDone(Step step) {
    try {
        step();
    } catch (const ds::ConvertError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    refusedOrDone([&] {
        const ds::DecodedPng png = ds::decodePng(bytes);
        // Keep each run short: the decoder's size limit is far above what
        // the fuzzer needs to reach every path.
        if (std::uint64_t(png.grey.width) * png.grey.height > 1u << 20) return;
        for (bool dither : {false, true}) {
            ds::PageFromPngOptions options;
            options.oneBit.method = dither ? ds::OneBitMethod::Dither : ds::OneBitMethod::Threshold;
            options.rows = dither ? 192 : 200;
            (void)ds::pictureFileOf(ds::pageFromPng(png, options));
        }
        (void)ds::patternFileOf(ds::toOneBit(png.grey, {}));
    });
    const ds::Rgb white{255, 255, 255};
    refusedOrDone([&] {
        (void)ds::encodeOneBitPng(ds::pageRows(ds::canvasOfPictureFile(bytes), 200), white, ds::kPagePixelShape);
    });
    refusedOrDone([&] { (void)ds::encodeOneBitPng(ds::patternOfFile(bytes), white, ds::kPagePixelShape); });
    refusedOrDone([&] {
        (void)ds::encodeOneBitPng(ds::fontSheetImage(ds::fontTableOfFile(bytes), "2"), white, ds::kPagePixelShape);
    });
    return 0;
}
