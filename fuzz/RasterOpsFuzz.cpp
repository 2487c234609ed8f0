// Lines, box outlines, filled boxes, single pixels and the two inversions,
// any number of them in any order with any arguments, on a scrambled page:
// after each the page holds exactly what the pixel-by-pixel rule gives, so
// the row runs of the lines, the whole-bank fills and the block-wide
// inversions are all held to it, and nothing outside the page is written.
//
// Input: a seed for the page's pixels, then operations of ten bytes: the
// operation (% 7), four 16-bit numbers and a colour byte (not given, 0 or 1
// as the byte % 3 is 0, 1 or 2). The first 32 operations are run: each is
// held to the whole page, and a longer input would cost as much as many
// short ones without reaching anything they do not.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "RasterGuard.h"
#include "drawing/Inversion.h"
#include "raster/Raster.h"
#include "support/RasterReference.h"

namespace ds::fuzzing {
namespace {

constexpr int kMostOperations = 32;

std::optional<int> colourOf(std::uint8_t b) {
    if (b % 3 == 0) return std::nullopt;
    return b % 3 - 1;
}

// The rules pixel by pixel on raw bytes, without coverage feedback: the
// fuzzer learns from the primitives.
struct Reference {
    PlainPixels c;

    DS_FUZZ_RULE void line(int x1, int y1, int x2, int y2, bool lit) { reference::clampedLine(c, x1, y1, x2, y2, lit); }
    DS_FUZZ_RULE void box(int x1, int y1, int x2, int y2, bool lit) {
        const int l = reference::clampX(x1), t = reference::clampY(y1);
        const int r = reference::clampX(x2), b = reference::clampY(y2);
        reference::line(c, l, t, r, t, lit);
        reference::line(c, r, t, r, b, lit);
        reference::line(c, r, b, l, b, lit);
        reference::line(c, l, b, l, t, lit);
    }
    DS_FUZZ_RULE void filledBox(int x1, int y1, int x2, int y2, bool lit) {
        const int l = std::min(reference::clampX(x1), reference::clampX(x2));
        const int r = std::max(reference::clampX(x1), reference::clampX(x2));
        const int t = std::min(reference::clampY(y1), reference::clampY(y2));
        const int b = std::max(reference::clampY(y1), reference::clampY(y2));
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) c.setPixel(x, y, lit);
    }
    DS_FUZZ_RULE void invert(int left, int top, int right, int bottom) {
        const int x0 = left < 0 ? 0 : left, x1 = right > kPageWidth - 1 ? kPageWidth - 1 : right;
        const int y0 = top < 0 ? 0 : top, y1 = bottom > kPageHeight - 1 ? kPageHeight - 1 : bottom;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) c.invertPixel(x, y);
    }
    DS_FUZZ_RULE void pixel(int x, int y, bool lit) {
        if (Canvas::onPage(x, y)) c.setPixel(x, y, lit);
    }
};

}  // namespace
}  // namespace ds::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ds;
    using namespace ds::fuzzing;
    Input in(data, size);
    static GuardedPage page;
    scramblePage(page.canvas(), static_cast<std::uint32_t>(in.int32()));
    page.arm();
    Canvas want = page.canvas();
    Reference ref{PlainPixels(want)};
    for (int ops = 0; ops < kMostOperations && in.left() >= 10; ++ops) {
        const int op = in.byte() % 7;
        const int a = in.int16(), b = in.int16(), c = in.int16(), d = in.int16();
        const std::optional<int> colour = colourOf(in.byte());
        const bool lit = colour.value_or(1) != 0;
        Point last = page.display().lastPoint;  // where the rules leave it
        const int error = page.run([&](DisplayState& s) {
            switch (op) {
                case 0: drawLine(s, a, b, c, d, colour); break;
                case 1: drawBox(s, a, b, c, d, colour); break;
                case 2: fillBox(s, a, b, c, d, colour); break;
                case 3: setPixel(s, a, b, colour); break;
                case 4: resetPixel(s, a, b, colour); break;
                case 5: invertBlock(s, MarkedBlock{a, b, std::abs(c), std::abs(d)}); break;
                default: invertDrawingArea(s); break;
            }
        });
        require(error == 0, "an operation on the graphics screen raised an error");
        switch (op) {
            case 0:
                ref.line(a, b, c, d, lit);
                last = {c, d};
                break;
            case 1:
                ref.box(a, b, c, d, lit);
                last = {c, d};
                break;
            case 2:
                ref.filledBox(a, b, c, d, lit);
                last = {c, d};
                break;
            case 3:
            case 4:
                ref.pixel(a, b, op == 3 ? lit : colour.value_or(0) != 0);
                last = {a, b};
                break;
            case 5: {
                const int right = std::min(a + std::abs(c), kPageWidth - 1);
                const int bottom = std::min(b + std::abs(d), kPageHeight - 1);
                ref.invert(a, b, right, bottom);
                if (std::max(a, 0) <= right && std::max(b, 0) <= bottom) last = {std::max(a, 0), bottom};
                break;
            }
            default:
                ref.invert(0, 0, kPageWidth - 1, kDrawingAreaRows - 1);
                last = {kPageWidth - 1, kDrawingAreaRows - 1};
        }
        require(page.canvas().bytes == want.bytes, "the page is not the one the rules give");
        require(page.display().lastPoint == last, "LastPoint is not where the rules leave it");
    }
    return 0;
}
