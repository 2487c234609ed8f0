#pragma once

#include <cstdint>
#include <optional>

#include "base/Point.h"

namespace ds {

enum class Move { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

inline constexpr int kCursorMaxX = 639;
inline constexpr int kCursorMaxY = 191;

// The move a cursor-pad ScanCode stands for, if any.
std::optional<Move> moveForScanCode(std::uint8_t scan);

// One cursor move with its wrap rules: straight moves go StepSize pixels,
// diagonals 2 in X and 1 in Y; a coordinate that leaves the page is set to
// the opposite edge, not reduced.
Point applyMove(Point at, int stepSize, Move move);

// Where the pointer on page pixel `at` puts the cursor: the nearest point of
// the page above the StatusRow.
Point cursorPointFor(Point at);

// Calls visit(p) for each pixel a path of one-pixel steps from `from` to
// `to` passes, `from` first and `to` left out: max(|dx|, |dy|) pixels, one a
// step along the longer axis, the other axis following the straight line,
// rounded half away from `from`.
template <class Visit>
void forEachPixelBefore(Point from, Point to, Visit visit) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int major = adx > ady ? adx : ady;
    const auto follow = [major](int i, int d) {
        const int n = 2 * i * (d < 0 ? -d : d) + major;  // twice i * |d| / major, plus a half
        return (d < 0 ? -1 : 1) * (n / (2 * major));
    };
    for (int i = 0; i < major; ++i) visit(Point{from.x + follow(i, dx), from.y + follow(i, dy)});
}

}  // namespace ds
