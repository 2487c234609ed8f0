// The line and circle rules pixel by pixel, as first written: each pixel one
// read-modify-write of its byte, each step of the circle eight visits that
// decide from the arc's positions what to set. The primitives must set
// exactly the pixels these do.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/ProgramError.h"
#include "raster/Canvas.h"

// The fuzz targets hold the primitives to these rules: the fuzzer is to
// learn from the primitives, so the rules carry no coverage hooks there, and
// no address checks, which would cost more than the primitives.
#if defined(__clang__)
#define DS_REFERENCE_PLAIN __attribute__((no_sanitize("coverage", "address", "undefined")))
#else
#define DS_REFERENCE_PLAIN
#endif

namespace ds::reference {

DS_REFERENCE_PLAIN inline int clampX(int x) { return std::clamp(x, 0, kPageWidth - 1); }
DS_REFERENCE_PLAIN inline int clampY(int y) { return std::clamp(y, 0, kPageHeight - 1); }

// Steps between two on-page points, on a Canvas or anything with its
// setPixel (the fuzz targets' raw pixels).
template <class Page>
DS_REFERENCE_PLAIN inline void line(Page& c, int x1, int y1, int x2, int y2, bool lit) {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x2 < x1 ? -1 : 1;
    const int sy = y2 < y1 ? -1 : 1;
    const bool alongX = dy < dx;
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    int x = x1, y = y1;
    int err = major / 2;
    for (int i = 0; i <= major; ++i) {
        c.setPixel(x, y, lit);
        err += minor;
        if (err >= major) {
            err -= major;
            if (alongX)
                y += sy;
            else
                x += sx;
        }
        if (alongX)
            x += sx;
        else
            y += sy;
    }
}

// The line with both ends clamped to the page, as drawLine draws it.
template <class Page>
DS_REFERENCE_PLAIN inline void clampedLine(Page& c, int x1, int y1, int x2, int y2, bool lit) {
    line(c, clampX(x1), clampY(y1), clampX(x2), clampY(y2), lit);
}

namespace detail {

constexpr float kOctantPerRadius = 0.70710677f;
constexpr float kTurnsPerRadian = 0.15915494f;

inline int roundHalfAway(float v) { return static_cast<int>(std::round(v)); }

// Positions count steps round the circle: 0 at the right, rising counterclockwise, 8 * octant to a
// full turn.
struct ArcEnd {
    std::uint16_t position;
    bool radiusLine;
};

inline ArcEnd arcEnd(std::optional<double> angle, int turn, std::uint16_t whenNotGiven) {
    if (!angle) return {whenNotGiven, false};
    float theta = static_cast<float>(*angle);
    const bool radiusLine = theta < 0;
    if (radiusLine) theta = -theta;
    const float f = theta * kTurnsPerRadian;
    if (!(f <= 1.0f)) throw ProgramError(kIllegalFunctionCall);
    return {static_cast<std::uint16_t>(roundHalfAway(static_cast<float>(turn) * f)), radiusLine};
}

struct Scaling {
    bool horizontal;
    int n;
    // Rounds v * n / 256, so 100 with n = 107 becomes 42. An n outside 0 to 255 leaves v as it is,
    // as for an aspect of 1, where n is 256.
    int operator()(int v) const { return n >= 0 && n <= 255 ? (v * n + 128) >> 8 : v; }
};

inline Scaling scalingFor(std::optional<double> aspect) {
    if (!aspect) return {false, 107};
    const float a = static_cast<float>(*aspect);
    if (std::isnan(a)) throw ProgramError(kIllegalFunctionCall);
    if (std::fabs(a) >= 1.0f) return {true, roundHalfAway(256.0f / a)};
    return {false, roundHalfAway(256.0f * a)};
}

class ArcPlotter {
public:
    ArcPlotter(Canvas& c, bool lit, int cx, int cy, ArcEnd start, ArcEnd stop)
        : c_(c), lit_(lit), cx_(clampX(cx)), cy_(clampY(cy)), start_(start), stop_(stop) {
        // Sorted ends let visit() compare in one direction. outside_ then marks an arc that runs
        // through position 0: 426 to 142 sets what lies above 426 or below 142, and the ends.
        if (start_.position > stop_.position) {
            std::swap(start_, stop_);
            outside_ = true;
        }
    }

    void visit(int x, int y, std::uint16_t p) {
        if (p == start_.position)
            endPoint(x, y, start_.radiusLine);
        else if (p < start_.position) {
            if (outside_) set(x, y);
        } else if (p == stop_.position)
            endPoint(x, y, stop_.radiusLine);
        else if (p < stop_.position) {
            if (!outside_) set(x, y);
        } else if (outside_)
            set(x, y);
    }

private:
    void endPoint(int x, int y, bool& radiusLine) {
        if (!radiusLine) {
            set(x, y);
            return;
        }
        // Cleared on the first visit, as a position can come up more than once; later visits set
        // plain pixels.
        radiusLine = false;
        if (Canvas::onPage(x, y)) line(c_, cx_, cy_, x, y, lit_);
    }
    void set(int x, int y) {
        if (Canvas::onPage(x, y)) c_.setPixel(x, y, lit_);
    }

    Canvas& c_;
    bool lit_;
    int cx_, cy_;
    ArcEnd start_, stop_;
    bool outside_ = false;
};

}  // namespace detail

// The circle, arc or ellipse of drawCircle on a Canvas; raises the same
// errors before drawing anything (the 16-bit checks aside).
inline void circle(Canvas& c, int xc, int yc, int r, bool lit, std::optional<double> start, std::optional<double> stop,
                   std::optional<double> aspect) {
    using namespace detail;
    if (r < 0) throw ProgramError(kIllegalFunctionCall);
    const int octant = roundHalfAway(static_cast<float>(r) * kOctantPerRadius);
    const int turn = 8 * octant;
    const ArcEnd s = arcEnd(start, turn, 0);
    const ArcEnd e = arcEnd(stop, turn, 0xFFFF);
    const Scaling scale = scalingFor(aspect);
    auto h = [&](int v) { return scale.horizontal ? scale(v) : v; };
    auto vv = [&](int v) { return scale.horizontal ? v : scale(v); };

    ArcPlotter arc(c, lit, xc, yc, s, e);
    auto pos = [](int p) { return static_cast<std::uint16_t>(p); };
    const int l = octant;
    int u = 0, v = 2 * r, err = 0;
    for (;;) {
        if ((u & 1) == 0) {
            const int X = u / 2, Y = (v + 1) / 2;
            arc.visit(xc + h(Y), yc - vv(X), pos(X));
            arc.visit(xc - h(X), yc - vv(Y), pos(2 * l + X));
            arc.visit(xc - h(Y), yc + vv(X), pos(4 * l + X));
            arc.visit(xc + h(X), yc + vv(Y), pos(6 * l + X));
            arc.visit(xc + h(X), yc - vv(Y), pos(2 * l - X));
            arc.visit(xc - h(Y), yc - vv(X), pos(4 * l - X));
            arc.visit(xc - h(X), yc + vv(Y), pos(6 * l - X));
            arc.visit(xc + h(Y), yc + vv(X), pos(8 * l - X));
            if (u >= v) break;
        }
        ++u;
        err += 2 * u - 1;
        if (err >= 0) {
            err -= 2 * v - 1;
            --v;
        }
    }
}

}  // namespace ds::reference
