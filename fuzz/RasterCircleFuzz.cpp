// Circles and arcs with any centre, radius, angles and aspect: only the
// refusals of bad arguments come out, a refusal draws nothing, and a figure
// sets exactly the pixels of the step-by-step form of the rules kept in the
// tests (every visit of the doubled grid through the arc's tests). So the
// whole-figure path, the arc path and the radius lines are all held to it;
// and the figure lies inside the square of its radius around the centre
// (radius lines start at the centre clamped to the page, which lies in that
// square whenever the line's far end is on the page).
//
// Input: centre x, y and radius (32-bit, so values beyond 16 bits occur),
// colour (not given, 0 or 1 as the byte % 3 is 0, 1 or 2), a byte whose low three bits say which of
// start, stop and aspect are given, then those three as single-precision
// numbers, and a seed for the page's pixels.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "RasterGuard.h"
#include "base/ProgramError.h"
#include "raster/Raster.h"
#include "support/RasterReference.h"

namespace {

// No coverage feedback from the reference: the fuzzer learns from the primitive.
__attribute__((no_sanitize("coverage"))) void referenceCircle(ds::Canvas& c, int cx, int cy, int r, bool lit,
                                                              std::optional<double> start, std::optional<double> stop,
                                                              std::optional<double> aspect) {
    ds::reference::circle(c, cx, cy, r, lit, start, stop, aspect);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ds;
    using namespace ds::fuzzing;
    Input in(data, size);
    const int cx = in.int32(), cy = in.int32(), r = in.int32();
    const int colourByte = in.byte() % 3;
    const std::optional<int> colour = colourByte == 0 ? std::nullopt : std::optional<int>(colourByte - 1);
    const std::uint8_t given = in.byte();
    std::optional<double> start, stop, aspect;
    const float s = in.single(), e = in.single(), a = in.single();
    if (given & 1) start = s;
    if (given & 2) stop = e;
    if (given & 4) aspect = a;

    static GuardedPage page;
    scramblePage(page.canvas(), in.int32());
    page.arm();
    const Canvas before = page.canvas();
    const int error = page.run([&](DisplayState& d) { drawCircle(d, cx, cy, r, colour, start, stop, aspect); });
    if (error != 0) {
        require(error == kIllegalFunctionCall || error == kOverflow, "an unexpected error");
        require(page.canvas().bytes == before.bytes, "a refused circle drew");
        return 0;
    }
    require(cx >= -32768 && cx <= 32767 && cy >= -32768 && cy <= 32767 && r >= 0 && r <= 32767,
            "a centre or radius beyond 16 bits was taken");
    require(page.display().lastPoint == (Point{cx, cy}), "LastPoint is not the centre");
    const bool lit = colour.value_or(1) != 0;
    Canvas want = before;
    referenceCircle(want, cx, cy, r, lit, start, stop, aspect);
    require(page.canvas().bytes == want.bytes, "the figure is not the one of the rules");
    for (int y = 0; y < kPageHeight; ++y)
        for (int xb = 0; xb < kBytesPerRow; ++xb) {
            const int at = Canvas::byteOffset(8 * xb, y);
            const std::uint8_t now = page.canvas().bytes[at];
            const std::uint8_t changed = now ^ before.bytes[at];
            if (changed == 0) continue;
            require(((lit ? ~now : now) & changed) == 0, "a pixel changed away from the colour");
            for (int x = 8 * xb; x < 8 * xb + 8; ++x)
                if (changed & Canvas::bitMask(x))
                    require(std::abs(x - cx) <= r && std::abs(y - cy) <= r, "a pixel changed outside the figure");
        }
    return 0;
}
