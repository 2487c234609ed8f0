#include <cmath>
#include <cstdint>
#include <utility>

#include "raster/Raster.h"
#include "raster/RasterSupport.h"

namespace ds {

namespace {

// The circle's constants are single-precision numbers.
constexpr float kOctantPerRadius = 0.70710677f;
constexpr float kTurnsPerRadian = 0.15915494f;
constexpr int kDefaultScale = 107;  // about 5/12: round on the 640 x 200 screen

int roundHalfAway(float v) { return static_cast<int>(std::round(v)); }

struct ArcEnd {
    std::uint16_t position;
    bool radiusLine;
};

ArcEnd arcEnd(std::optional<double> angle, int turn, std::uint16_t whenNotGiven) {
    if (!angle) return {whenNotGiven, false};
    float theta = static_cast<float>(*angle);
    const bool radiusLine = theta < 0;
    if (radiusLine) theta = -theta;
    const float f = theta * kTurnsPerRadian;
    if (!(f <= 1.0f)) throw BasicError(kIllegalFunctionCall);  // also refuses NaN
    return {static_cast<std::uint16_t>(roundHalfAway(static_cast<float>(turn) * f)), radiusLine};
}

struct Scaling {
    bool horizontal;  // else vertical
    int n;
    int operator()(int v) const { return n >= 0 && n <= 255 ? (v * n + 128) >> 8 : v; }
};

Scaling scalingFor(std::optional<double> aspect) {
    if (!aspect) return {false, kDefaultScale};
    const float a = static_cast<float>(*aspect);
    if (std::isnan(a)) throw BasicError(kIllegalFunctionCall);
    if (std::fabs(a) >= 1.0f) return {true, roundHalfAway(256.0f / a)};
    return {false, roundHalfAway(256.0f * a)};
}

// Decides, point by point, what the arc between two positions sets.
class ArcPlotter {
public:
    ArcPlotter(Canvas& c, bool lit, int cx, int cy, ArcEnd start, ArcEnd stop)
        : c_(c), lit_(lit), cx_(raster::clampX(cx)), cy_(raster::clampY(cy)),
          start_(start), stop_(stop) {
        if (start_.position > stop_.position) {
            std::swap(start_, stop_);
            outside_ = true;
        }
    }

    void visit(int x, int y, std::uint16_t p) {
        if (p == start_.position) endPoint(x, y, start_.radiusLine);
        else if (p < start_.position) { if (outside_) set(x, y); }
        else if (p == stop_.position) endPoint(x, y, stop_.radiusLine);
        else if (p < stop_.position) { if (!outside_) set(x, y); }
        else if (outside_) set(x, y);
    }

private:
    void endPoint(int x, int y, bool& radiusLine) {
        if (!radiusLine) {
            set(x, y);
            return;
        }
        radiusLine = false;
        if (Canvas::onPage(x, y)) raster::plotLine(c_, cx_, cy_, x, y, lit_);
    }
    void set(int x, int y) {
        if (Canvas::onPage(x, y)) raster::plot(c_, x, y, lit_);
    }

    Canvas& c_;
    bool lit_;
    int cx_, cy_;
    ArcEnd start_, stop_;
    bool outside_ = false;
};

void requireSixteenBits(int v) {
    if (v < -32768 || v > 32767) throw BasicError(kOverflow);
}

}  // namespace

void drawCircle(DisplayState& d, int xc, int yc, int r, std::optional<int> colour, std::optional<double> start,
                std::optional<double> stop, std::optional<double> aspect) {
    raster::requireGraphics(d);
    requireSixteenBits(xc);
    requireSixteenBits(yc);
    requireSixteenBits(r);
    if (r < 0) throw BasicError(kIllegalFunctionCall);
    d.lastPoint = {xc, yc};

    const int octant = roundHalfAway(static_cast<float>(r) * kOctantPerRadius);
    const int turn = 8 * octant;
    const ArcEnd s = arcEnd(start, turn, 0);
    const ArcEnd e = arcEnd(stop, turn, 0xFFFF);
    const Scaling scale = scalingFor(aspect);
    auto h = [&](int v) { return scale.horizontal ? scale(v) : v; };
    auto vv = [&](int v) { return scale.horizontal ? v : scale(v); };

    ArcPlotter arc(d.canvas, raster::litColour(colour, true), xc, yc, s, e);
    auto pos = [](int p) { return static_cast<std::uint16_t>(p); };
    const int l = octant;
    // Stepping on a doubled grid: (u, v) is twice the offset of the first octant.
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
    d.touch();
}

}  // namespace ds
