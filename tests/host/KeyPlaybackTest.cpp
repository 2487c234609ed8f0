#include "host/KeyPlayback.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ds {
namespace {

TEST(KeyPlayback, GivesEachKeyOneIntervalAfterTheOneBefore) {
    const std::vector<KeyEvent> keys = {{'a', 0}, {'b', 0}, {'c', 0}};
    KeyPlayback p(keys, 4, 1000);  // a key every 250 ms
    EXPECT_TRUE(p.playing());
    EXPECT_EQ(p.nextKeyMs(), 1250);
    EXPECT_FALSE(p.take(1249));
    EXPECT_EQ(p.take(1250), keys[0]);
    EXPECT_FALSE(p.take(1250)) << "one key at a time";
    // The program was busy for a second: the next key still waits its turn
    // after the late one, rather than the rest coming at once.
    EXPECT_EQ(p.take(2600), keys[1]);
    EXPECT_FALSE(p.take(2849));
    EXPECT_EQ(p.take(2850), keys[2]);
    EXPECT_FALSE(p.playing());
    EXPECT_TRUE(std::isinf(p.nextKeyMs()));
    EXPECT_FALSE(p.take(1e9));
}

}  // namespace
}  // namespace ds
