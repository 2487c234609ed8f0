#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "raster/Canvas.h"

// What the paths of drawCircle share: the steps of the doubled grid, the
// scaling of the offsets and the eight points of each step.
namespace ds::raster {

// The doubled grid of a circle of radius r: u counts half pixels along the
// first octant, v twice its other offset. Each point, at even u, is X = u / 2,
// Y = (v + 1) div 2; the last is the first with u >= v. Kept as X and
// w = 2v - 1, the amount the error term falls by when v steps down.
class OctantSteps {
public:
    explicit OctantSteps(int r) : w_(4 * static_cast<std::ptrdiff_t>(r) - 1) {}

    // Pointer-sized, so that no offset needs widening.
    std::ptrdiff_t x() const { return x_; }
    std::ptrdiff_t y() const { return (w_ + 3) >> 2; }
    bool last() const { return 4 * x_ - 1 >= w_; }  // u >= v
    // To the next point: two steps of u, to 2X + 1 and 2X + 2.
    void next() {
        half(4 * x_ + 1);
        half(4 * x_ + 3);
        ++x_;
    }

private:
    // One step of u; t = 2u - 1 for the new u.
    void half(std::ptrdiff_t t) {
        const std::ptrdiff_t e = err_ + t;
        const bool down = e >= 0;
        err_ = down ? e - w_ : e;
        w_ -= down ? 2 : 0;
    }

    std::ptrdiff_t x_ = 0, w_, err_ = 0;
};

// The scaled offset s(v) = (v * n + 128) div 256 for 0 <= n <= 255, v itself
// otherwise; it scales the vertical offsets, or with `horizontal` the others.
struct Scaling {
    bool horizontal;
    int n;

    bool scales() const { return n >= 0 && n <= 255; }
    int operator()(int v) const { return scales() ? (v * n + 128) >> 8 : v; }
};

// How the paths specialise the scaling: none, of y offsets or of x offsets.
enum class Scaled { None, Vertical, Horizontal };

template <Scaled S>
struct Offsets {
    int n;
    template <class T>
    T h(T v) const {
        return S == Scaled::Horizontal ? (v * n + 128) >> 8 : v;
    }
    template <class T>
    T v(T v) const {
        return S == Scaled::Vertical ? (v * n + 128) >> 8 : v;
    }
};

// The eight points of a step, in the order they are visited: point k is
// (xc + sx * H(a), yc + sy * V(b)) where (a, b) is (Y, X) or (X, Y), at
// position base * L + dir * X along the circle (L the octant length).
struct OctantPoint {
    bool yAcross;  // a = Y, b = X: the steep octants
    int sx, sy;
    int base, dir;
};

inline constexpr std::array<OctantPoint, 8> kOctantPoints{{
    {true, 1, -1, 0, 1},
    {false, -1, -1, 2, 1},
    {true, -1, 1, 4, 1},
    {false, 1, 1, 6, 1},
    {false, 1, -1, 2, -1},
    {true, -1, -1, 4, -1},
    {false, -1, 1, 6, -1},
    {true, 1, 1, 8, -1},
}};

// Row y's first byte, for y on the page.
inline constexpr auto kRowOffsets = [] {
    std::array<std::uint16_t, kPageHeight> t{};
    for (int y = 0; y < kPageHeight; ++y) t[y] = static_cast<std::uint16_t>(Canvas::rowOffset(y));
    return t;
}();

inline constexpr std::uint8_t kBits[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

// Each column's byte in its row and its bit, looked up: two loads are
// cheaper than the shifts and masks.
struct Columns {
    std::uint8_t byte[kPageWidth];
    std::uint8_t bit[kPageWidth];
};

inline constexpr Columns kColumns = [] {
    Columns c{};
    for (int x = 0; x < kPageWidth; ++x) {
        c.byte[x] = static_cast<std::uint8_t>(x >> 3);
        c.bit[x] = kBits[x & 7];
    }
    return c;
}();

}  // namespace ds::raster
