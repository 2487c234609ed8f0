/*
 * Checks how sounds queue in a Machine, using the clock of a FakeHost, so that a wait shows as an
 * exact jump of nowMs(). Each recorded tone gives its start, pitch and length, in that order.
 */
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace ds {
namespace {

using Tone = FakeHost::Tone;

TEST(Speaker, ABeepWaitsForThePreviousOneThenReturnsAtOnce) {
    FakeHost host;
    Machine m(host);
    m.beep();
    EXPECT_EQ(host.nowMs(), 0);
    m.beep();
    EXPECT_EQ(host.nowMs(), 220);  // waited for the first, not for the second
    EXPECT_EQ(host.tones(), (std::vector<Tone>{{0, 800, 220}, {220, 800, 220}}));
    EXPECT_EQ(m.speaker.beepCount, 2);
    EXPECT_GE(host.presents(), 1);  // the screen is shown before the wait
}

TEST(Speaker, ABeepAfterTheLastHasEndedDoesNotWait) {
    FakeHost host;
    Machine m(host);
    m.beep();
    // The first beep ended at 220, so at 500 there is nothing left to wait for.
    host.setNowMs(500);
    m.beep();
    EXPECT_EQ(host.nowMs(), 500);
    EXPECT_EQ(host.tones().back(), (Tone{500, 800, 220}));
}

TEST(Speaker, TonesQueueBehindBeepsButAreNotCounted) {
    FakeHost host;
    Machine m(host);
    m.beep();
    m.tone(1000, 60);
    m.tone(500, 60);
    // Each start is the end of the tone before: 0 + 220 = 220, then 220 + 60 = 280.
    EXPECT_EQ(host.tones(), (std::vector<Tone>{{0, 800, 220}, {220, 1000, 60}, {280, 500, 60}}));
    EXPECT_EQ(m.speaker.beepCount, 1);
}

TEST(Speaker, DelayWaitsOnTheHostClock) {
    FakeHost host;
    Machine m(host);
    host.setNowMs(10);
    m.delayMs(1500);
    EXPECT_EQ(host.nowMs(), 1510);
    m.delayMs(0);
    EXPECT_EQ(host.nowMs(), 1510);
}

}  // namespace
}  // namespace ds
