/*
 * Checks applyMove, which takes a point, a step and a direction and gives the next cursor point on
 * an area of columns 0 to 639 and rows 0 to 191. One test compares chosen moves with exact
 * results; the other tries each direction from corners and points beside them, for range only.
 */
#include <gtest/gtest.h>

#include "editor/CursorMoves.h"

namespace ds {
namespace {

struct MoveCase {
    Point from;
    int step;
    Move move;
    Point to;
};

TEST(CursorMoves, WrapToTheOppositeEdgeInTheTestedOrder) {
    // A diagonal goes two columns and one row, so 100,0 up-left gives 98,191. One that leaves by a
    // side also sets the row to the far end: 638,50 up-right gives 0,191, not 0,49.
    const MoveCase cases[] = {
        {{639, 7}, 1, Move::Right, {0, 7}},        {{630, 7}, 16, Move::Right, {0, 7}},  // set to the edge, not reduced
        {{0, 3}, 5, Move::Up, {0, 191}},           {{5, 191}, 1, Move::Down, {5, 0}},
        {{3, 9}, 4, Move::Left, {639, 9}},         {{1, 100}, 1, Move::UpLeft, {639, 191}},
        {{100, 0}, 1, Move::UpLeft, {98, 191}},    {{0, 50}, 1, Move::DownLeft, {639, 0}},
        {{639, 191}, 1, Move::DownRight, {0, 0}},  {{638, 0}, 1, Move::UpRight, {0, 191}},
        {{638, 50}, 1, Move::UpRight, {0, 191}},   {{10, 191}, 1, Move::DownLeft, {8, 0}},
        {{10, 10}, 16, Move::DownRight, {12, 11}},  // diagonals ignore StepSize
        {{10, 10}, 16, Move::UpLeft, {8, 9}},      {{10, 10}, 7, Move::Down, {10, 17}},
    };
    for (const auto& c : cases) {
        const Point got = applyMove(c.from, c.step, c.move);
        EXPECT_EQ(got, c.to) << "from " << c.from.x << "," << c.from.y << " move " << static_cast<int>(c.move)
                             << " got " << got.x << "," << got.y;
    }
}

TEST(CursorMoves, EveryMoveStaysInsideTheDrawingArea) {
    for (int m = 0; m < 8; ++m)
        for (int step : {1, 16})
            for (Point p : {Point{0, 0}, Point{639, 191}, Point{1, 1}, Point{638, 190}}) {
                const Point q = applyMove(p, step, static_cast<Move>(m));
                EXPECT_TRUE(q.x >= 0 && q.x <= 639 && q.y >= 0 && q.y <= 191);
            }
}

}  // namespace
}  // namespace ds
