/*
 * Checks how Machine turns key events queued in a FakeHost into key strings. A test queues events
 * and then takes them with pollKey, which returns an empty string when none is left, or with
 * waitForKey or readChar. All three draw on the same pending input, including the rest of a
 * function key's string.
 */
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace ds {
namespace {

class Keyboard : public ::testing::Test {
protected:
    FakeHost host;
    Machine m{host};
};

TEST_F(Keyboard, PollGivesOneKeyStringPerKeyAndNeverWaits) {
    struct Case {
        KeyEvent key;
        KeyString want;
    };
    const Case cases[] = {
        {{0, scan::F1}, KeyString{'\0', '\x3B'}},
        {{0, 0x23}, KeyString{'\0', '\x23'}},  // Alt-H
        {{27, 0}, KeyString{"\x1b"}},
        {{'a', 0x1E}, KeyString{"a"}},  // the character wins over the scan code
        {{3, 0}, KeyString{"\x03"}},    // Ctrl-Break
    };
    for (const Case& c : cases) host.addKey(c.key);
    for (const Case& c : cases) EXPECT_EQ(m.pollKey(), c.want);
    EXPECT_EQ(m.pollKey(), "");
    // The host's clock has not moved, so even the poll that found no key did not wait.
    EXPECT_EQ(host.nowMs(), 0);
}

TEST_F(Keyboard, FunctionKeyStringsArriveOneCharacterPerPoll) {
    enterGraphicsScreen(m);
    m.setFunctionKeyString(3, "AB");
    // F4 has no string, so it arrives as a zero and its scan code, but not before both characters
    // of the first F3 are used up.
    host.press(scan::F3).press(scan::F4).press(scan::F3);
    EXPECT_EQ(m.pollKey(), "A");
    EXPECT_EQ(m.pollKey(), "B");
    EXPECT_EQ(m.pollKey(), (KeyString{'\0', static_cast<char>(scan::F4)}));
    EXPECT_EQ(m.waitForKey(), "A");
    EXPECT_EQ(m.readChar(), "B");
    // An empty string gives F3 its ordinary two-character form back.
    m.setFunctionKeyString(3, "");
    host.press(scan::F3);
    EXPECT_EQ(m.pollKey(), (KeyString{'\0', static_cast<char>(scan::F3)}));
}

TEST_F(Keyboard, ReadCharDropsTheScanCode) {
    host.press(scan::Left).type("q");
    EXPECT_EQ(m.readChar(), std::string(1, '\0'));
    EXPECT_EQ(m.readChar(), "q");
}

TEST_F(Keyboard, CloseRequestIsTheExitKeyOnlyWhereAllowed) {
    // With the flag off the request is swallowed with a beep, and waiting goes on to the next key.
    host.press(kCloseRequestScan).type("k");
    EXPECT_EQ(m.waitForKey(), "k");
    EXPECT_EQ(m.speaker.beepCount, 1);

    m.keyboard.closeRequestAsExit = true;
    host.press(kCloseRequestScan);
    EXPECT_EQ(m.waitForKey(), (KeyString{'\0', static_cast<char>(scan::F6)}));

    m.keyboard.closeRequestAsExit = false;
    host.press(kCloseRequestScan);
    EXPECT_EQ(m.pollKey(), "");
    EXPECT_EQ(m.speaker.beepCount, 2);
}

TEST_F(Keyboard, WaitingPresentsTheScreenAndStopsWhenKeysRunOut) {
    host.type("z");
    EXPECT_EQ(m.waitForKey(), "z");
    EXPECT_GE(host.presents(), 1);
    EXPECT_THROW(m.waitForKey(), NoMoreKeys);
}

TEST_F(Keyboard, KeyboardModesAreCapsOnNumOff) {
    m.setKeyboardModes();
    EXPECT_TRUE(m.keyboard.capsLock);
    EXPECT_FALSE(m.keyboard.numLock);
}

}  // namespace
}  // namespace ds
