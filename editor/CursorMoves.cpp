/*
 * Turns cursor-pad scan codes into moves, and moves or pointer positions into cursor points in
 * columns 0-639 and rows 0-191. Keys that leave this area wrap around, while the pointer is held
 * at the nearest edge.
 */
#include "editor/CursorMoves.h"

#include <algorithm>

#include "base/Key.h"

namespace ds {

std::optional<Move> moveForScanCode(std::uint8_t s) {
    switch (s) {
        case scan::Up: return Move::Up;
        case scan::Down: return Move::Down;
        case scan::Left: return Move::Left;
        case scan::Right: return Move::Right;
        case scan::Home: return Move::UpLeft;
        case scan::PgUp: return Move::UpRight;
        case scan::End: return Move::DownLeft;
        case scan::PgDn: return Move::DownRight;
        default: return std::nullopt;
    }
}

Point applyMove(Point p, int step, Move move) {
    switch (move) {
        case Move::Up:
            p.y -= step;
            if (p.y < 0) p.y = kCursorMaxY;
            break;
        case Move::Down:
            p.y += step;
            if (p.y > kCursorMaxY) p.y = 0;
            break;
        case Move::Left:
            p.x -= step;
            if (p.x < 0) p.x = kCursorMaxX;
            break;
        // The overshoot is dropped: from x 635 with step 10, 645 becomes 0, not 5.
        case Move::Right:
            p.x += step;
            if (p.x > kCursorMaxX) p.x = 0;
            break;
        // In the diagonals, leaving sideways resets both coordinates to a corner, so (1,50) goes
        // to (639,191), not (639,49). Leaving only at the top keeps the column: (10,0) goes to
        // (8,191).
        case Move::UpLeft:
            p.y -= 1;
            p.x -= 2;
            if (p.x < 0) p = {kCursorMaxX, kCursorMaxY};
            if (p.y < 0) p.y = kCursorMaxY;
            break;
        case Move::UpRight:
            p.y -= 1;
            p.x += 2;
            if (p.x > kCursorMaxX) p = {0, kCursorMaxY};
            if (p.y < 0) p.y = kCursorMaxY;
            break;
        // Downward diagonals that leave sideways land in a top corner: (1,100) goes to (639,0).
        case Move::DownLeft:
            p.x -= 2;
            p.y += 1;
            if (p.y > kCursorMaxY) p.y = 0;
            if (p.x < 0) p = {kCursorMaxX, 0};
            break;
        case Move::DownRight:
            p.x += 2;
            p.y += 1;
            if (p.y > kCursorMaxY) p.y = 0;
            if (p.x > kCursorMaxX) p = {0, 0};
            break;
    }
    return p;
}

// A pointer over the status row, say at (700,195), gives (639,191).
Point cursorPointFor(Point at) { return Point{std::clamp(at.x, 0, kCursorMaxX), std::clamp(at.y, 0, kCursorMaxY)}; }

}  // namespace ds
