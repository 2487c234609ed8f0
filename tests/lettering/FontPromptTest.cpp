// The font prompt: echo, backspace, the key that counts, Enter and Esc.
#include "support/LetteringSession.h"

namespace ds::testing {
namespace {

// The tests queue keys in a LetteringSession, play them with run and then look at the status row,
// the font key that was kept and the page. They pin down that the echo and the remembered key are
// separate: the row shows what was typed, while the last key alone picks the file when Enter
// comes. The prompt is 19 characters long, so 61 of the row's 80 columns are left, and the
// expected rows are built from that.
const std::string kPrompt = "ENTER FONT <1 - 8> ";

TEST(FontPrompt, EchoesEveryKeyButOnlyTheLastNamesTheFont) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}});
    s.press(scan::AltT).type("15").key(key::Enter).key('1');
    s.run();
    EXPECT_TRUE(s.host.showed(kPrompt + "15 "));
    EXPECT_EQ(s.lettering().fontNumberText, "5");
    EXPECT_EQ(s.lettering().fontTable[entryOf('A')].commands, "R2");
    EXPECT_EQ(s.statusRow().substr(0, 19), "INSERT TEXT [5] [1]");
    EXPECT_TRUE(s.lettering().letteringActive);
}

TEST(FontPrompt, BackspaceWipesExactlyTheEchoAndForgetsTheKey) {
    LetteringSession s;
    // The second Backspace finds no echo and must not eat into the prompt.
    s.press(scan::AltT).type("2").key(key::Backspace).key(key::Backspace);
    s.run();
    EXPECT_EQ(s.statusRow(), kPrompt + std::string(80 - kPrompt.size(), ' '));
    EXPECT_EQ(s.lettering().fontNumberText, "");
}

TEST(FontPrompt, EchoStartsAgainRightAfterThePromptAfterBackspace) {
    LetteringSession s;
    s.press(scan::AltT).type("27").key(key::Backspace).type("4");
    s.run();
    EXPECT_EQ(s.statusRow().substr(0, 22), kPrompt + "4  ");
}

TEST(FontPrompt, EnterAfterBackspaceKeepsTheTableAndShowsEmptyBrackets) {
    LetteringSession s;
    s.writeFont("5", {{entryOf('A'), {8, "R2"}}});
    // Font 5 is loaded first so that there is a table to keep when Enter comes without a key.
    s.startLettering("5", '1').key(key::Esc);
    s.press(scan::AltT).type("2").key(key::Backspace).key(key::Enter);
    const long before = s.beeps();
    s.run();
    EXPECT_GT(s.beeps(), before);
    EXPECT_EQ(s.statusRow().substr(0, 19), "INSERT TEXT [] [1] ");
    EXPECT_EQ(s.lettering().fontTable[entryOf('A')].commands, "R2");
    EXPECT_TRUE(s.lettering().letteringActive);
}

TEST(FontPrompt, EnterWithNothingEverLoadedGivesAModeWhereEveryKeyOnlyBeeps) {
    LetteringSession s;
    s.press(scan::AltT).key(key::Enter).type("AZ ~");
    s.run();
    EXPECT_TRUE(s.lettering().letteringActive);
    EXPECT_TRUE(s.litDrawing().empty());
    EXPECT_EQ(s.cursor(), (Point{0, 0}));
}

TEST(FontPrompt, EscLeavesTheModeWithTheLegendBack) {
    LetteringSession s;
    s.press(scan::AltT).type("3").key(key::Esc);
    s.run();
    EXPECT_FALSE(s.lettering().letteringActive);
    EXPECT_EQ(s.statusRow().substr(0, 22), statusLegendText());
    EXPECT_EQ(s.statusRow().substr(65, 13), "X  0 Y  0 | 1");
}

TEST(FontPrompt, ALetterNamesItsOwnFile) {
    LetteringSession s;
    s.writeFont("A", {{entryOf('A'), {8, "R2"}}});
    s.startLettering("A", '1').type("A");
    s.run();
    EXPECT_EQ(s.litDrawing(), run(0, 0, 3));
}

// Keys that can never be part of a file name would act on the screen when
// echoed (12 clears it, 10 scrolls it): they are refused with a beep.
TEST(FontPrompt, ControlAndExtendedKeysAreRefused) {
    auto session = [](bool withRefusedKeys, auto check) {
        LetteringSession s;
        // The page is lit first because clearing or scrolling it would then leave dark pixels to
        // find.
        s.press(scan::CtrlF10).press(scan::AltT).type("5");
        if (withRefusedKeys) s.key(12).key(10).key(key::Tab).press(scan::F1);
        s.run();
        check(s);
        return s.beeps();
    };
    const long plain = session(false, [](LetteringSession&) {});
    const long refused = session(true, [](LetteringSession& s) {
        EXPECT_EQ(s.statusRow().substr(0, 21), kPrompt + "5 ");
        EXPECT_EQ(s.darkDrawing(), PixelSet{});  // the lit page is untouched
        EXPECT_EQ(s.lettering().fontNumberText, "5");
    });
    // Key 12, key 10, Tab and F1 are refused with one beep each; subtracting the plain run takes
    // out the beeps both sessions share.
    EXPECT_EQ(refused - plain, 4);
}

TEST(FontPrompt, AnEchoThatFillsTheRowNeverScrollsThePage) {
    LetteringSession s;
    s.press(scan::CtrlF10).press(scan::AltT).type(std::string(70, '9')).type("5");
    s.run();
    EXPECT_EQ(s.darkDrawing(), PixelSet{});
    // 71 keys are typed, but the echo stops at 60 and leaves the last column blank: 19 + 60 + 1 =
    // 80. The 5 is not shown, yet it is the key that counts.
    EXPECT_EQ(s.statusRow(), kPrompt + std::string(60, '9') + " ");
    EXPECT_EQ(s.lettering().fontNumberText, "5");
}

TEST(FontPrompt, BackspaceAfterAFullRowWipesOnlyTheEcho) {
    LetteringSession s;
    // All 60 echoed characters go at one Backspace, and the 6 starts again right after the prompt.
    s.press(scan::AltT).type(std::string(70, '9')).key(key::Backspace).type("6");
    s.run();
    EXPECT_EQ(s.statusRow(), kPrompt + "6" + std::string(60, ' '));
}

}  // namespace
}  // namespace ds::testing
