// Pattern files of any content, read by the program's pattern load into the
// PatternImage of an editor built once per process, the file on the fuzz
// drive: the load of a file that is there takes any bytes without an error,
// closes its file, leaves nothing else on the drive, and leaves word n of the
// PatternImage as the file's bytes 2n and 2n+1 (low byte first), zeros past
// its end, whatever the image held before. The loaded pattern is then
// stamped at places near the edges in every way on a watched page: whatever
// its header says the width and height are, a pattern that does not fit is
// refused with the page unchanged, and nothing is drawn outside the page.
// Then a capture between two corners of the input: the size estimate that
// lets it through leaves it room in the PatternImage, and the captured
// pattern stamps back the pixels it was taken from. (The dialog around the
// load runs in the Program target; the load's device errors, which the
// error trap reports, in the pattern file tests.)
//
// Input: two corners (x, y as 16-bit words each) for the capture, then the
// pattern file.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "FuzzEditor.h"
#include "RasterGuard.h"
#include "patterns/PatternFile.h"
#include "patterns/PatternSizeEstimate.h"
#include "patterns/PatternStamp.h"

using namespace ds;
using namespace ds::fuzzing;

namespace {

constexpr StampAction kActions[] = {StampAction::Xor, StampAction::Pset, StampAction::Preset, StampAction::Or,
                                    StampAction::And};

constexpr std::size_t kCornerBytes = 8;
const std::string kFileName = "P.PTN";

// What the load must leave, worked out from the bytes apart from the file
// layer and the record decoding. No coverage feedback and raw bytes: the
// loop has nothing for the fuzzer to learn.
DS_FUZZ_RULE PatternImage wordsOf(std::string_view file) {
    PatternImage pattern{};
    std::uint16_t* const words = pattern.data();
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    const std::size_t n = std::min(file.size(), 2 * pattern.size());
    for (std::size_t i = 0; i < n; ++i) words[i / 2] |= static_cast<std::uint16_t>(bytes[i] << (i % 2 ? 8 : 0));
    return pattern;
}

// The program's load of the file; any error it raises ends the run.
const PatternImage& loadedByTheProgram(FuzzEditor& editor, std::string_view file) {
    editor.reset();
    editor.drive.write(kFileName, file);
    Editor& e = editor.editor;
    PatternImage& pattern = e.state.patterns.patternImage;
    // A word the load leaves alone shows against zeros past the file's end.
    pattern.fill(0xA55A);
    try {
        require(readPatternFile(e, kFileName) == PatternFileEnd::Done, "the load of a file that is there asked again");
    } catch (const ProgramError&) {
        fail("the load of a file that is there raised an error");
    }
    require(!e.machine.fileSystem.isOpen(1), "the load left its file open");
    require(editor.drive.onlyChanged(kFileName), "the load left another file on the drive, or removed its own");
    require(pattern == wordsOf(file), "the PatternImage is not the file's words");
    return pattern;
}

void stampEverywhere(GuardedPage& page, const PatternImage& pattern) {
    const int width = static_cast<std::int16_t>(pattern[0]), height = static_cast<std::int16_t>(pattern[1]);
    const Point places[] = {{0, 0},
                            {kPageWidth - width, kPageHeight - height},
                            {kPageWidth - width + 1, 0},
                            {0, kPageHeight - height + 1},
                            {-1, 5},
                            {317, 93}};
    for (std::size_t n = 0; n < std::size(places); ++n) {
        const Point at = places[n];
        const bool fits = patternFitsAt(pattern, at);
        // Only a stamp that must be refused needs the page as it was.
        std::optional<Canvas> before;
        if (!fits) before = page.canvas();
        const int error = page.run([&](DisplayState& d) { stampPattern(d, at, pattern, kActions[n % 5]); });
        require(error == 0 || error == kIllegalFunctionCall, "a stamp raised another error");
        require((error == 0) == fits, "a stamp was refused or taken against the check");
        if (error) require(page.canvas().bytes == before->bytes, "a refused stamp drew");
        require(page.display().lastPoint == at, "LastPoint is not the corner");
    }
}

// `blank` with the pixels of `page` inside the rectangle. No coverage
// feedback, raw bytes: the fuzzer learns from the capture and the stamp.
DS_FUZZ_RULE Canvas onlyInside(Canvas blank, const Canvas& page, Point from, Point to) {
    std::uint8_t* const out = blank.bytes.data();
    const std::uint8_t* const in = page.bytes.data();
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x) {
            const int at = kBankSize * (y & 1) + kBytesPerRow * (y >> 1) + (x >> 3);
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80u >> (x & 7));
            out[at] = static_cast<std::uint8_t>((out[at] & ~bit) | (in[at] & bit));
        }
    return blank;
}

// A capture between corners on the page, as the capture tool takes it when
// the estimate lets it through, stamped back over a blank copy of the place.
void captureAndStampBack(GuardedPage& page, Point a, Point b) {
    if (patternSizeEstimate(a, b) > kPatternSizeLimit) return;
    const Canvas taken = page.canvas();
    PatternImage pattern{};
    const int error =
        page.run([&](DisplayState& d) { captureImage(d, a.x, a.y, b.x, b.y, std::span<std::uint16_t>(pattern)); });
    require(error == 0, "a capture the estimate lets through was refused");
    require(page.canvas().bytes == taken.bytes, "the capture changed the page");
    const Point corner{std::min(a.x, b.x), std::min(a.y, b.y)};
    require(patternFitsAt(pattern, corner), "a captured pattern does not fit where it was taken");
    page.canvas().bytes.fill(0);
    page.arm();
    const Canvas blank = page.canvas();
    require(page.run([&](DisplayState& d) { stampPattern(d, corner, pattern, StampAction::Pset); }) == 0,
            "a captured pattern could not be stamped back");
    require(
        page.canvas().bytes == onlyInside(blank, taken, corner, Point{std::max(a.x, b.x), std::max(a.y, b.y)}).bytes,
        "the stamped-back pattern is not the captured pixels");
}

Point cornerOf(Input& in) {
    const int x = static_cast<std::uint16_t>(in.int16()) % kPageWidth;
    const int y = static_cast<std::uint16_t>(in.int16()) % kPageHeight;
    return {x, y};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEditor editor(FuzzEditor::Start::Screen, false);
    static GuardedPage page;
    Input in(data, size);
    const Point a = cornerOf(in), b = cornerOf(in);
    const std::size_t skipped = std::min(size, kCornerBytes);
    const std::string_view file(reinterpret_cast<const char*>(data) + skipped, size - skipped);
    const PatternImage& pattern = loadedByTheProgram(editor, file);
    scramblePage(page.canvas(), pattern[2] | static_cast<std::uint32_t>(pattern[3]) << 16);
    page.arm();
    stampEverywhere(page, pattern);
    captureAndStampBack(page, a, b);
    return 0;
}
