// The lettering mode around the glyphs: ornaments, colours, keys borrowed
// from the main loop, help, leaving, and glyph strings that fail.
#include "support/LetteringSession.h"

namespace ds::testing {
namespace {

// Font 7: the ornament for B draws one pixel right and leaves the pen
// there, so the capital starts where the ornament ended.
const std::map<int, Glyph> kOrnamentedFont = {{entryOf('B'), {8, "U1"}}, {entryOf('b'), {8, "U1"}}, {95, {0, "R1"}}};

TEST(Ornaments, DrawnBeforeEachPassOfTheCapital) {
    struct Case {
        char colour;
        std::string text;
        PixelSet drawn;
    };
    const Case cases[] = {
        {'1', "B", PixelSet{{100, 50}, {101, 50}, {101, 49}}},
        {'0', "B", PixelSet{{100, 50}, {101, 50}, {101, 49}, {102, 50}, {102, 49}}},
        {'1', "b", PixelSet{{100, 50}, {100, 49}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + c.colour);
        LetteringSession s;
        s.writeFont("7", kOrnamentedFont);
        if (c.colour == '0') s.press(scan::CtrlF10);
        s.moveBy(100, 50).startLettering("7", c.colour).type(c.text);
        s.run();
        EXPECT_EQ(c.colour == '1' ? s.litDrawing() : s.darkDrawing(), c.drawn);
        EXPECT_EQ(s.cursor(), (Point{108, 50}));
    }
}

TEST(Ornaments, BackspaceErasesThemWithTheCapital) {
    LetteringSession s;
    s.writeFont("7", kOrnamentedFont);
    s.press(scan::CtrlF10).moveBy(100, 50).startLettering("7", '0').type("BB");
    s.key(key::Backspace).key('1');
    s.run();
    EXPECT_EQ(s.darkDrawing(), (PixelSet{{100, 50}, {101, 50}, {101, 49}, {102, 50}, {102, 49}}));
    EXPECT_EQ(s.cursor(), (Point{108, 50}));
}

TEST(Ornaments, OnlyFontSevenHasThem) {
    LetteringSession s;
    s.writeFont("6", kOrnamentedFont);
    s.moveBy(100, 50).startLettering("6", '1').type("B");
    s.run();
    EXPECT_EQ(s.litDrawing(), (PixelSet{{100, 50}, {100, 49}}));
}

TEST(LetterColour, AskedAgainUntilZeroOrOne) {
    struct Case {
        std::string answers;
        int colour;
    };
    const Case cases[] = {{"7"
                           "1",
                           1},
                          {"2"
                           "9"
                           "0",
                           0},
                          {"x", 0},
                          {"\x1b", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        LetteringSession s;
        s.writeFont("5", {});
        s.press(scan::AltT).type("5").key(key::Enter).type(c.answers);
        s.run();
        EXPECT_EQ(s.lettering().letterColour, c.colour);
        EXPECT_TRUE(s.lettering().letteringActive);
        EXPECT_EQ(s.statusRow().substr(0, 19), "INSERT TEXT [5] [" + std::to_string(c.colour) + "]");
    }
}

TEST(LetterColour, AltLChangesItInTheMode) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}});
    s.press(scan::CtrlF10).moveBy(100, 50).startLettering("5", '1');
    s.press(scan::AltL).key('7').key('0').type("A");
    s.run();
    EXPECT_TRUE(s.host.showed(statusLegendText()));  // shown with the question
    EXPECT_EQ(s.darkDrawing(), run(100, 50, 3));
    EXPECT_EQ(s.statusRow().substr(0, 19), "INSERT TEXT [5] [0]");
}

// As help page 9 says: Enter alone at the font prompt keeps the font and
// its colour and goes straight to typing, so a "1" meant for the colour
// question is drawn as a letter.
TEST(LetterColour, EnterAloneAtTheFontPromptKeepsItAndTypesAtOnce) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('1'), {8, "R2"}}});
    s.moveBy(100, 50).startLettering("5", '1').key(key::Esc);
    s.press(scan::AltT).key(key::Enter).type("1");
    s.run();
    EXPECT_EQ(s.litDrawing(), run(100, 50, 3));
    EXPECT_EQ(s.lettering().letterColour, 1);
    EXPECT_EQ(s.statusRow().substr(0, 19), "INSERT TEXT [5] [1]");
}

TEST(LetteringKeys, CursorKeysAndStepSizeWorkAndComeBack) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}});
    s.moveBy(100, 50).startLettering("5", '1');
    s.press(scan::F7).type("++").key(key::Esc);  // step 3
    s.press(scan::Right).press(scan::Down).press(scan::Left, 2).press(scan::Up);
    s.press(scan::Home);  // does nothing here
    s.type("A");
    s.run();
    EXPECT_EQ(s.editor.state.stepSize, 3);
    EXPECT_EQ(s.litDrawing(), run(97, 50, 3));
    EXPECT_EQ(s.cursor(), (Point{105, 50}));
    EXPECT_TRUE(s.lettering().letteringActive);
}

TEST(LetteringKeys, AltHShowsPageNineAndComesBack) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}});
    s.drive.copyDataFile("DSM-9.HLP");
    s.moveBy(100, 50).startLettering("5", '1').press(scan::AltH).key(key::Esc).type("A");
    s.run();
    EXPECT_EQ(s.editor.state.help.page, 9);
    EXPECT_TRUE(s.machine.onGraphics());
    EXPECT_EQ(s.litDrawing(), run(100, 50, 3));
    EXPECT_EQ(s.statusRow().substr(0, 19), "INSERT TEXT [5] [1]");
}

TEST(LetteringKeys, EscLeavesTheModeAndKeysGoToTheMainLoopAgain) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}});
    s.startLettering("5", '1').key(key::Esc).type("A");
    s.run();
    EXPECT_FALSE(s.lettering().letteringActive);
    EXPECT_TRUE(s.litDrawing().empty());
    EXPECT_EQ(s.statusRow().substr(0, 22), statusLegendText());
    EXPECT_EQ(s.statusRow().substr(65, 13), "X  0 Y  0 | 1");
}

TEST(LetteringKeys, AltFSwitchesFontsAndEscThereEndsTheMode) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}});
    s.writeFont("2", {{entryOf('A'), {8, "R2"}}});
    s.moveBy(100, 50).startLettering("5", '1').press(scan::AltF).type("2").key(key::Enter).key('1');
    s.type("AA").press(scan::AltF).key(key::Esc).type("A");
    s.run();
    EXPECT_EQ(s.litDrawing(), run(100, 50, 3) | run(100, 58, 3));
    EXPECT_FALSE(s.lettering().letteringActive);
}

// A glyph string with a bad command keeps what it drew before it; the error
// is reported and typing goes on, with the cursor dot where it belongs.
TEST(BadGlyphs, AreReportedAndTypingGoesOn) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2Q"}}, {entryOf('B'), {8, "U1"}}, {entryOf('C'), {8, "X\x03\x01\x02"}}});
    s.moveBy(100, 50).startLettering("5", '1').type("ACB");
    s.run();
    EXPECT_TRUE(s.host.showed("NOT ENOUGH ROOM FOR PATTERN TO FIT!!"));
    // Each bad glyph beeps as a refused stamp does: the StatusRow's clear,
    // the message, its restore, the trap's beep, and the ending's own.
    LetteringSession good;
    good.writeFont("5", {{entryOf('B'), {8, "U1"}}});
    good.moveBy(100, 50).startLettering("5", '1').type("B");
    good.run();
    EXPECT_EQ(s.beeps() - good.beeps(), 2 * 5);
    EXPECT_TRUE(s.lettering().letteringActive);
    // A failed after its first move, C (a reference written in the file) at
    // once; neither moved the cursor, so B stands where A began.
    const PixelSet b{{100, 49}};
    EXPECT_EQ(s.litDrawing(), run(100, 50, 3) | b);
    EXPECT_EQ(s.cursor(), (Point{108, 50}));
}

TEST(BadGlyphs, BackspaceOverAFailedGlyphErasesWhatItDrew) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {0, "R2Q"}}});
    s.moveBy(100, 50).startLettering("5", '1').type("A").key(key::Backspace).key('0');
    s.run();
    EXPECT_TRUE(s.litDrawing().empty());
    EXPECT_EQ(s.lettering().letterColour, 1);
}

}  // namespace
}  // namespace ds::testing
