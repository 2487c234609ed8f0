// Any bytes as one of the program's files the converter reads, a picture,
// a pattern or a font as the input's length picks: the picture's page rows
// and the pattern as the images it would write as PNG, the font's table as
// its sheet is typed from; only the converter's own refusals may come out,
// never a crash. (Typing the sheet is the command interpreter's part, in
// the DrawCommand target.)
#include <cstdint>
#include <span>

#include "convert/ConvertError.h"
#include "convert/FontSheetImage.h"
#include "convert/PatternConvert.h"
#include "convert/PictureConvert.h"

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
    switch (size % 3) {
        case 0: refusedOrDone([&] { (void)ds::pageRows(ds::canvasOfPictureFile(bytes), 200); }); break;
        case 1: refusedOrDone([&] { (void)ds::patternOfFile(bytes); }); break;
        default: refusedOrDone([&] { (void)ds::fontTableOfFile(bytes); });
    }
    return 0;
}
