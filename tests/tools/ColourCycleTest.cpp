/*
 * Steps nextForegroundColour through a full round from each start between 1 and 15 except 8, then
 * checks two single steps.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/ColourCycle.h"

namespace ds {
namespace {

TEST(ColourCycle, FourteenColoursNeverBlackNeverEight) {
    for (int start = 1; start <= 15; ++start) {
        if (start == 8) continue;
        std::set<int> seen;
        int c = start;
        for (int i = 0; i < 14; ++i) {
            c = nextForegroundColour(c);
            EXPECT_NE(c, 0);
            EXPECT_NE(c, 8);
            seen.insert(c);
        }
        EXPECT_EQ(c, start);
        // Fourteen different values rule out a shorter loop, such as seven colours run through
        // twice.
        EXPECT_EQ(seen.size(), 14u);
    }
    EXPECT_EQ(nextForegroundColour(7), 9);
    EXPECT_EQ(nextForegroundColour(15), 1);
}

}  // namespace
}  // namespace ds
