// Flood fill from any start with any colours on pages built from the input:
// the painted pixels are exactly the start's region, the fill never runs out
// of queue, and nothing outside the page is written.
//
// Input: x, y (16-bit), paint, border (each -1, 0 or 1 after % 3 - 1), the
// length n of a tile and n tile bytes repeated over the displayed bytes,
// then lines of four 16-bit ends and a colour byte, drawn over the tiles.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "RasterGuard.h"
#include "base/ProgramError.h"
#include "raster/Raster.h"

namespace ds::fuzzing {
namespace {

// 0, 1 or not given.
std::optional<int> colourOf(std::uint8_t b) {
    if (b % 3 == 0) return std::nullopt;
    return b % 3 - 1;
}

void drawPage(GuardedPage& page, Input& in) {
    std::vector<std::uint8_t> tile(in.byte());
    for (auto& b : tile) b = in.byte();
    auto& bytes = page.canvas().bytes;
    if (!tile.empty())
        for (int bank = 0; bank < 2; ++bank)
            for (int i = 0; i < kDisplayedBankBytes; ++i)
                bytes[bank * kBankSize + i] = tile[(bank * kDisplayedBankBytes + i) % tile.size()];
    while (in.left() >= 9) {
        const int x1 = in.int16(), y1 = in.int16(), x2 = in.int16(), y2 = in.int16();
        drawLine(page.display(), x1, y1, x2, y2, in.byte() & 1);
    }
}

// The fill rule pixel by pixel: the 4-connected region of pixels unlike the
// border. One byte a pixel and no coverage feedback, so that a run takes
// about a millisecond; the fuzzer learns from the fill, not from this.
__attribute__((no_sanitize("coverage"))) Canvas referenceFill(const Canvas& page, int x, int y, bool colour) {
    // Raw pointers: the library's checked indexing would cost more than the fill.
    static std::array<std::uint8_t, kPageWidth * kPageHeight> cells;
    std::uint8_t* const lit = cells.data();
    const std::uint8_t* const bytes = page.bytes.data();
    for (int py = 0; py < kPageHeight; ++py)
        for (int px = 0; px < kPageWidth; ++px) {
            const std::uint8_t b = bytes[Canvas::byteOffset(px, py)];
            lit[py * kPageWidth + px] = (b & Canvas::bitMask(px)) != 0;
        }
    // Each pixel is stacked at most once, when it takes the colour.
    static std::array<int, kPageWidth * kPageHeight> stacked;
    int* const stack = stacked.data();
    std::size_t top = 0;
    auto visit = [&](int i) {
        if (lit[i] != colour) {
            lit[i] = colour;
            stack[top++] = i;
        }
    };
    visit(y * kPageWidth + x);
    while (top > 0) {
        const int i = stack[--top], px = i % kPageWidth, py = i / kPageWidth;
        if (px > 0) visit(i - 1);
        if (px < kPageWidth - 1) visit(i + 1);
        if (py > 0) visit(i - kPageWidth);
        if (py < kPageHeight - 1) visit(i + kPageWidth);
    }
    Canvas c = page;
    std::uint8_t* const out = c.bytes.data();
    for (int py = 0; py < kPageHeight; ++py)
        for (int px = 0; px < kPageWidth; ++px) {
            std::uint8_t& b = out[Canvas::byteOffset(px, py)];
            b = lit[py * kPageWidth + px] ? (b | Canvas::bitMask(px)) : (b & ~Canvas::bitMask(px));
        }
    return c;
}

}  // namespace
}  // namespace ds::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ds;
    using namespace ds::fuzzing;
    Input in(data, size);
    const int x = in.int16(), y = in.int16();
    const std::optional<int> paintGiven = colourOf(in.byte()), border = colourOf(in.byte());
    const int paint = paintGiven.value_or(1);
    static GuardedPage page;
    page.canvas().bytes.fill(0);
    drawPage(page, in);
    page.arm();

    const bool p = paint != 0;
    const bool b = border ? *border != 0 : p;
    const Canvas want =
        p == b ? referenceFill(page.canvas(), std::clamp(x, 0, kPageWidth - 1), std::clamp(y, 0, kPageHeight - 1), p)
               : page.canvas();
    const int error = page.run([&](DisplayState& d) { floodFill(d, x, y, paint, border); });
    require(error != kOutOfMemory, "the fill ran out of queue");
    require(error == 0, "the fill raised an error");
    require(page.canvas().bytes == want.bytes, "the fill painted other pixels than the region");
    require(page.display().lastPoint == (Point{x, y}), "LastPoint is not the start as given");
    return 0;
}
