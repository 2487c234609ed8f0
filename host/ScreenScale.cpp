#include "host/ScreenScale.h"

#include <cstring>

namespace ds {

namespace {

// The first of `size` output pixels whose centre falls on screen pixel i of
// n: output pixel X shows screen pixel (X + 1/2) * n / size, rounded down,
// as a texture drawn to nearest neighbours does.
int firstOf(int i, int size, int n) { return static_cast<int>((static_cast<long>(i) * size + n / 2 - 1) / n); }

}  // namespace

ScreenScale::ScreenScale(ScreenRect r) : rect_(r) {
    for (int x = 0; x <= kPageWidth; ++x) columns_[x] = r.x + firstOf(x, r.w, kPageWidth);
    for (int y = 0; y <= kPageHeight; ++y) rows_[y] = r.y + firstOf(y, r.h, kPageHeight);
}

void findChangedSpans(ScreenFrame last, ScreenFrame next, std::vector<ScreenSpan>& out) {
    for (int y = 0; y < kPageHeight; ++y) {
        const std::uint8_t* a = last.data() + y * kPageWidth;
        const std::uint8_t* b = next.data() + y * kPageWidth;
        if (std::memcmp(a, b, kPageWidth) == 0) continue;
        int x0 = 0, x1 = kPageWidth - 1;
        while (a[x0] == b[x0]) ++x0;
        while (a[x1] == b[x1]) --x1;
        out.push_back({y, x0, x1});
    }
}

void drawScaledSpan(const ScreenScale& scale, ScreenFrame frame, const std::array<std::uint32_t, 16>& colours,
                    ScreenSpan span, PixelPlane out) {
    const int top = scale.top(span.y), bottom = scale.top(span.y + 1);
    if (top == bottom) return;  // a row squeezed out by a small window
    const int from = scale.left(span.x0), to = scale.left(span.x1 + 1);
    auto* first = reinterpret_cast<std::uint32_t*>(out.pixels + static_cast<long>(top) * out.pitch);
    const std::uint8_t* row = frame.data() + span.y * kPageWidth;
    for (int x = span.x0; x <= span.x1; ++x) {
        const std::uint32_t c = colours[row[x] & 0x0F];
        for (int X = scale.left(x); X < scale.left(x + 1); ++X) first[X] = c;
    }
    // The other output rows of the screen row are copies of the first.
    const auto bytes = static_cast<std::size_t>(to - from) * 4;
    for (int Y = top + 1; Y < bottom; ++Y)
        std::memcpy(out.pixels + static_cast<long>(Y) * out.pitch + from * 4, first + from, bytes);
}

}  // namespace ds
