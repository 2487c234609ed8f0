/*
 * Checks line entry in Machine, from queued keys to the returned text, the screen and the tones.
 * The fixture starts a text screen with the cursor on row 6, and the row numbers in the tests
 * follow from that. A test queues its whole entry before calling enterLine, which reads until
 * Enter or leaves by an exception when Break comes or the keys run out. The last test covers
 * splitEntryItem, which cuts a line down to one item.
 */
#include <gtest/gtest.h>

#include "base/ControlCode.h"
#include "support/FakeHost.h"
#include "support/ScreenReading.h"
#include "text/EntryItem.h"

namespace ds {
namespace {

using Tone = FakeHost::Tone;

class LineEntry : public ::testing::Test {
protected:
    void SetUp() override {
        enterTextScreen(m);
        m.positionCursor(6, 1);
    }
    // Counts each 1000 Hz tone directly followed by one of 500 Hz. Two refusals sound 1000, 500,
    // 1000, 500 and count as 2, since the middle pair runs the other way.
    int refusals() const {
        const std::vector<FakeHost::Tone> tones = host.tones();
        int n = 0;
        for (std::size_t i = 0; i + 1 < tones.size(); ++i)
            if (tones[i].hz == 1000 && tones[i + 1].hz == 500) ++n;
        return n;
    }
    // Members are built in the order they are declared, so the host has to stand before the
    // machine that uses it.
    FakeHost host;
    Machine m{host};
};

TEST_F(LineEntry, TypedTextIsEchoedAfterThePromptAndANewLineFollows) {
    host.type("NAME").key(control::Enter);
    EXPECT_EQ(m.enterLine("FILE: "), "NAME");
    EXPECT_EQ(trimmedRow(m, 6), "FILE: NAME");
    EXPECT_EQ(m.display.printRow, 7);
    EXPECT_EQ(m.display.printCol, 1);
}

TEST_F(LineEntry, EditingKeys) {
    // A key has either a character or a scan code, and the other one is zero.
    struct Step {
        std::uint8_t ch, scan;
    };
    auto chr = [](char c) { return Step{static_cast<std::uint8_t>(c), 0}; };
    auto ext = [](std::uint8_t s) { return Step{0, s}; };
    struct Case {
        const char* what;
        std::vector<Step> keys;
        const char* entry;
    };
    // Typing overwrites until Ins is pressed. In "insert then end", B goes in before A, and End
    // moves behind both, so C gives BAC. In "left stops at start", the second Left has no effect
    // and B replaces A.
    const Case cases[] = {
        {"overwrite", {chr('A'), chr('B'), chr('C'), ext(scan::Left), ext(scan::Left), chr('X')}, "AXC"},
        {"insert", {chr('A'), chr('C'), ext(scan::Left), ext(scan::Ins), chr('B')}, "ABC"},
        {"insert then end", {chr('A'), ext(scan::Left), ext(scan::Ins), chr('B'), ext(scan::End), chr('C')}, "BAC"},
        {"backspace", {chr('A'), chr('B'), chr('C'), ext(scan::Left), chr(control::Backspace)}, "AC"},
        {"backspace at start", {chr('A'), ext(scan::Left), chr(control::Backspace)}, "A"},
        {"del", {chr('A'), chr('B'), chr('C'), ext(scan::Left), ext(scan::Left), ext(scan::Del)}, "AC"},
        {"del at end", {chr('A'), ext(scan::Del)}, "A"},
        {"ctrl-end", {chr('A'), chr('B'), chr('C'), ext(scan::Left), ext(scan::Left), ext(scan::CtrlEnd)}, "A"},
        {"esc", {chr('A'), chr('B'), chr(control::Esc), chr('C')}, "C"},
        {"left stops at start", {chr('A'), ext(scan::Left), ext(scan::Left), chr('B')}, "B"},
        {"right stops at end", {chr('A'), ext(scan::Left), ext(scan::Right), ext(scan::Right), chr('B')}, "AB"},
    };
    for (const Case& c : cases) {
        // A fresh machine for each case keeps insert mode and leftover keys from reaching the next
        // one.
        FakeHost h;
        Machine mc(h);
        enterTextScreen(mc);
        for (Step s : c.keys) h.addKey(KeyEvent{s.ch, s.scan});
        h.key(control::Enter);
        EXPECT_EQ(mc.enterLine(">"), c.entry) << c.what;
        EXPECT_EQ(trimmedRow(mc, 1), std::string(">") + c.entry) << c.what;
        // Editing keys pressed at either end of the entry do nothing, but they are not refused.
        EXPECT_TRUE(h.tones().empty()) << c.what;
    }
}

TEST_F(LineEntry, KeysWithoutATaskAreRefusedWithTwoTones) {
    host.type("A");
    for (std::uint8_t s :
         {scan::Up, scan::Down, scan::Home, scan::CtrlHome, scan::CtrlLeft, scan::CtrlRight, scan::F1, scan::PgUp})
        host.press(s);
    host.key(1).key(9).type("B").key(control::Enter);  // Ctrl-A, Tab
    EXPECT_EQ(m.enterLine(""), "AB");
    // Eight scan codes and two control characters make ten refusals, and the letters around them
    // are still accepted.
    EXPECT_EQ(refusals(), 10);
    EXPECT_EQ(host.tones()[0], (Tone{0, 1000, 60}));
    EXPECT_EQ(host.tones()[1], (Tone{60, 500, 60}));
    // The two tones are played apart from the ordinary beep, so its count stays at zero.
    EXPECT_EQ(m.speaker.beepCount, 0);
}

TEST_F(LineEntry, AnEntryHoldsAtMost255Characters) {
    // Three keys are refused: x and y because the entry is full, and Q because inserting would
    // make it 256 characters long. Z replaces the last w.
    host.type(std::string(255, 'w')).type("xy");
    host.press(scan::Left).type("Z");  // overwriting still works at the limit
    host.press(scan::Ins).type("Q");   // inserting does not
    host.key(control::Enter);
    std::string entry = m.enterLine("");
    EXPECT_EQ(entry, std::string(254, 'w') + "Z");
    EXPECT_EQ(refusals(), 3);
}

TEST_F(LineEntry, BreakPrintsAndEndsTheProgram) {
    host.type("AB").key(3);
    // Break prints its mark behind the text typed so far and moves to the next line before the
    // exception leaves enterLine.
    EXPECT_THROW(m.enterLine("? "), ProgramEnded);
    EXPECT_EQ(trimmedRow(m, 6), "? AB*Break*");
    EXPECT_EQ(m.display.printRow, 7);
}

TEST_F(LineEntry, ExtraItemsAskAgain) {
    // A comma outside quotes starts a second item, so the whole entry is dropped and the prompt
    // printed again. In quotes the comma belongs to the text, and the blanks outside them are cut
    // off.
    host.type("A,B").key(control::Enter).type(" \"X,Y\" ").key(control::Enter);
    EXPECT_EQ(m.enterLine("N: "), "X,Y");
    EXPECT_EQ(trimmedRow(m, 6), "N: A,B");
    EXPECT_EQ(trimmedRow(m, 7), "?Redo from start");
    EXPECT_EQ(trimmedRow(m, 8), "N:  \"X,Y\"");
}

TEST_F(LineEntry, ErasedCharactersLeaveTheScreen) {
    // Two steps left put the cursor on D, so Ctrl-End removes D and E, and their cells must be
    // blanked too.
    host.type("ABCDE").press(scan::Left).press(scan::Left).press(scan::CtrlEnd).key(control::Enter);
    m.enterLine("");
    EXPECT_EQ(textRow(m, 6).substr(0, 6), "ABC   ");
}

TEST_F(LineEntry, EditingFollowsAnEntryThatScrolledTheScreen) {
    m.positionCursor(1, 1);
    m.printText("FIRST");
    m.positionCursor(24, 70);
    // The prompt takes columns 70-72; the entry wraps at column 80 and the
    // screen scrolls, so the start of the entry moves to row 23 (and to row
    // 22 with the line end that Enter prints).
    host.type("0123456789ABCD").key(control::Backspace).press(scan::Home);
    // Home is refused, so the cursor still stands behind C at index 13, and twelve steps left
    // bring it to index 1, where # replaces the 1.
    for (int i = 0; i < 12; ++i) host.press(scan::Left);
    host.type("#").key(control::Enter);
    EXPECT_EQ(m.enterLine(">> "), "0#23456789ABC");
    EXPECT_EQ(textRow(m, 22).substr(69), ">> 0#234567");
    EXPECT_EQ(trimmedRow(m, 23), "89ABC");
    EXPECT_EQ(trimmedRow(m, 24), "");
    EXPECT_NE(trimmedRow(m, 1), "FIRST");
}

TEST_F(LineEntry, TheTextCursorShowsOnlyDuringEntry) {
    m.positionCursor(std::nullopt, std::nullopt, 0);
    host.type("A");
    // Running out of keys leaves enterLine by an exception, and the cursor must be hidden again on
    // that way out too.
    EXPECT_THROW(m.enterLine(""), NoMoreKeys);
    EXPECT_FALSE(m.display.textCursorVisible);
}

TEST(EntryItem, SplitsLikeATextItem) {
    struct Case {
        const char* line;
        const char* text;
        bool extra;
    };
    // A quote counts only at the start of an item, so a"b stays whole. An open quote runs to the
    // end of the line. After a closing quote anything but blanks is extra, and so is a comma with
    // nothing behind it.
    for (Case c : {Case{"", "", false}, Case{"   ", "", false}, Case{"  abc  ", "abc", false},
                   Case{"a b", "a b", false}, Case{"\"a,b\"", "a,b", false}, Case{"  \" pad \"  ", " pad ", false},
                   Case{"\"open", "open", false}, Case{"a,b", "a", true}, Case{"a,", "a", true},
                   Case{"\"ab\"x", "ab", true}, Case{"\"ab\",c", "ab", true}, Case{"a\"b", "a\"b", false}}) {
        EntryItem item = splitEntryItem(c.line);
        EXPECT_EQ(item.text, c.text) << c.line;
        EXPECT_EQ(item.extra, c.extra) << c.line;
    }
}

}  // namespace
}  // namespace ds
