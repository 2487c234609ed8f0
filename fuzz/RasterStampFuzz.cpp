// Stamping arrays with any contents anywhere: the stamp either combines
// exactly the image's pixels with the page, or is refused with error 5 and
// changes nothing; nothing outside the page is written.
//
// Input: x, y (16-bit), the action (% 5), a seed for the page's pixels, then
// the array: every two bytes one little-endian word, the width and height
// first, so arrays shorter than their header say come up too.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "RasterGuard.h"
#include "base/ProgramError.h"
#include "raster/ImageArray.h"

namespace ds::fuzzing {
namespace {

constexpr StampAction kActions[] = {StampAction::Pset, StampAction::Preset, StampAction::And, StampAction::Or,
                                    StampAction::Xor};

bool combined(bool screen, bool image, StampAction action) {
    switch (action) {
        case StampAction::Pset: return image;
        case StampAction::Preset: return !image;
        case StampAction::And: return screen && image;
        case StampAction::Or: return screen || image;
        case StampAction::Xor: return screen != image;
    }
    return screen;
}

// The stamp pixel by pixel; nothing when it must be refused: the image does
// not fit the page or the array is shorter than its header says.
std::optional<Canvas> referenceStamp(Canvas c, int x, int y, const std::vector<std::uint16_t>& a, StampAction action) {
    if (a.size() < 2) return std::nullopt;
    const long width = a[0], height = a[1], rowBytes = (width + 7) / 8;
    if (x < 0 || y < 0 || x + width > kPageWidth || y + height > kPageHeight) return std::nullopt;
    if (rowBytes * height > 2 * (static_cast<long>(a.size()) - 2)) return std::nullopt;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const long k = row * rowBytes + col / 8;
            const auto byte = static_cast<std::uint8_t>(a[2 + k / 2] >> (k % 2 ? 8 : 0));
            const bool image = (byte >> (7 - col % 8)) & 1;
            c.setPixel(x + col, y + row, combined(c.pixel(x + col, y + row), image, action));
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
    const StampAction action = kActions[in.byte() % 5];
    const std::uint32_t seed = static_cast<std::uint32_t>(in.int32());
    std::vector<std::uint16_t> array(in.left() / 2);
    for (auto& w : array) w = static_cast<std::uint16_t>(in.int16());

    static GuardedPage page;
    scramblePage(page.canvas(), seed);
    page.arm();
    const Canvas before = page.canvas();
    const std::optional<Canvas> want = referenceStamp(before, x, y, array, action);
    const int error = page.run([&](DisplayState& d) { stampImage(d, x, y, array, action); });
    require(error == 0 || error == kIllegalFunctionCall, "an unexpected error");
    require((error != 0) == !want, want ? "a stamp that fits was refused" : "a stamp that does not fit was taken");
    require(page.canvas().bytes == want.value_or(before).bytes,
            want ? "the stamp changed other pixels than the image's" : "a refused stamp drew");
    require(page.display().lastPoint == (Point{x, y}), "LastPoint is not the corner");
    return 0;
}
