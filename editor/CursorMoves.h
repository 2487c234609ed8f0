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

}  // namespace ds
