// Picture files of any content: the load takes the header's number of bytes
// into the start of the Canvas and nothing beyond, or refuses the file with
// the picture errors and leaves the Canvas as it was, and never writes past
// the Canvas.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/ProgramError.h"
#include "disk/BlockReader.h"
#include "disk/PictureImage.h"

namespace {

// The Canvas between two guard areas that must stay as they were.
struct GuardedCanvas {
    std::uint8_t before[64];
    ds::Canvas canvas;
    std::uint8_t after[64];
};

constexpr std::uint8_t kGuard = 0xA5, kUntouched = 0x5A;

bool guardsHold(const GuardedCanvas& g) {
    for (std::uint8_t b : g.before)
        if (b != kGuard) return false;
    for (std::uint8_t b : g.after)
        if (b != kGuard) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GuardedCanvas g;
    std::memset(g.before, kGuard, sizeof g.before);
    std::memset(g.after, kGuard, sizeof g.after);
    g.canvas.bytes.fill(kUntouched);

    ds::MemorySource source(data, size);
    int error = 0;
    try {
        ds::readPicture(source, g.canvas);
    } catch (const ds::ProgramError& e) {
        error = e.number;
    }
    if (!guardsHold(g)) std::abort();

    const bool marked = size > 0 && data[0] == ds::kImageFileMark;
    if (!marked) {
        // Refused before anything reached the page.
        if (error != ds::kBadFileMode) std::abort();
        for (std::uint8_t b : g.canvas.bytes)
            if (b != kUntouched) std::abort();
        return 0;
    }
    if (size < ds::kImageHeaderBytes) {
        if (error != ds::kInputPastEnd) std::abort();
        return 0;
    }
    const std::size_t length = data[5] | data[6] << 8;
    const std::size_t available = size - ds::kImageHeaderBytes;
    const std::size_t wanted = std::min(length, std::size_t(ds::kCanvasBytes));
    const bool complete = available >= wanted;
    // A file cut short leaves nothing of itself on the page.
    const std::size_t copied = complete ? wanted : 0;
    if (complete ? error != 0 : error != ds::kInputPastEnd) std::abort();
    if (std::memcmp(g.canvas.bytes.data(), data + ds::kImageHeaderBytes, copied) != 0) std::abort();
    for (std::size_t i = copied; i < g.canvas.bytes.size(); ++i)
        if (g.canvas.bytes[i] != kUntouched) std::abort();
    return 0;
}
