// Any bytes as a PNG for the converter: decoded, or refused with the
// converter's own error, never a crash; a PNG that decodes goes through one
// conversion, which the input's length picks (so that each input costs one
// conversion and the fuzzer still reaches all three): onto the page cut at
// the threshold, onto the page dithered above the status row, or made a
// pattern.
#include <cstdint>
#include <span>

#include "convert/ConvertError.h"
#include "convert/PatternConvert.h"
#include "convert/PictureConvert.h"
#include "convert/PngRead.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const ds::DecodedPng png = ds::decodePng(std::span<const std::uint8_t>(data, size));
        // Keep each run short: the decoder's size limit is far above what
        // the fuzzer needs to reach every path.
        if (std::uint64_t(png.grey.width) * png.grey.height > 1u << 20) return 0;
        const int conversion = static_cast<int>(size % 3);
        if (conversion == 2) {
            (void)ds::patternFileOf(ds::toOneBit(png.grey, {}));
            return 0;
        }
        ds::PageFromPngOptions options;
        options.oneBit.method = conversion == 1 ? ds::OneBitMethod::Dither : ds::OneBitMethod::Threshold;
        options.rows = conversion == 1 ? 192 : 200;
        (void)ds::pictureFileOf(ds::pageFromPng(png, options));
    } catch (const ds::ConvertError&) {
    }
    return 0;
}
