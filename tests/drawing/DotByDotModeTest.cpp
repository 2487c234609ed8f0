/*
 * Drives the dot-by-dot mode with key presses and checks the trail it leaves, the cursor, both
 * ends of the StatusRow and the state that outlives a visit. The tests queue their keys on a
 * ToolSession, let run() work through them and only then look at the page. A move plots the pixel
 * the cursor leaves, so the final cursor position is not in the expected trail.
 */
#include <gtest/gtest.h>

#include "support/RunScript.h"
#include "support/ToolSession.h"

namespace ds::testing {
namespace {

// Padded to 25 characters so that it covers the 22-character legend; on leaving the mode the
// legend comes back with three spaces after it.
const std::string kCaption = "DOT x DOT GRAPHICS       ";

TEST(DotByDotMode, TrailErasesUntilAColourIsChosen) {
    ToolSession s;
    s.press(scan::CtrlF10).press(scan::AltG).press(scan::Right, 3);
    s.run();
    PixelSet expected = wholeDrawingArea();
    for (int x = 0; x < 3; ++x) expected.erase({x, 0});
    expectPage(s, expected);
    EXPECT_EQ(s.cursor(), (Point{3, 0}));
    EXPECT_EQ(s.statusRow().substr(0, 25), kCaption);
    EXPECT_EQ(s.rightZone(), "X  3 Y  0 | 1");
}

TEST(DotByDotMode, DotColourAnswers) {
    // The digits 7, 2 and 9 ask again, so "7" then "1" lights; a letter, Space and Esc count as
    // colour 0, which leaves no trace on this blank page.
    struct Case {
        const char* answer;
        bool lights;
    } cases[] = {
        {"1", true},
        {"0", false},
        {"\x1b", false},
        {" ", false},
        {"7"
         "1",
         true},
        {"2"
         "9"
         "1",
         true},
        {"a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ToolSession s;
        s.press(scan::AltG).press(scan::AltD).type(c.answer).press(scan::Right, 2).press(scan::Down);
        s.run();
        // Still in the mode: the answer never leaves it.
        EXPECT_EQ(s.statusRow().substr(0, 25), kCaption);
        expectPage(s, c.lights ? PixelSet{{0, 0}, {1, 0}, {2, 0}} : PixelSet{});
        EXPECT_EQ(s.cursor(), (Point{2, 1}));
    }
}

TEST(DotByDotMode, DotColourQuestionShowsTheLegend) {
    ToolSession s;
    s.press(scan::AltG).press(scan::AltD);
    s.run();
    EXPECT_EQ(s.rightZone(), "DOT COLOR?   ");
    EXPECT_EQ(s.statusRow().substr(0, 22), statusLegendText());
}

// The first visit chooses colour 1 but makes no move, so it plots nothing. If that colour were
// kept, the second visit's Right would leave the lit page whole.
TEST(DotByDotMode, ColourIsResetOnEveryEntry) {
    ToolSession s;
    s.press(scan::CtrlF10);
    s.press(scan::AltG).press(scan::AltD).type("1").type("\x1b");
    s.press(scan::AltG).press(scan::Right);
    s.run();
    PixelSet expected = wholeDrawingArea();
    expected.erase({0, 0});  // the second visit's first plot erases
    expectPage(s, expected);
}

// Three pluses raise the step from 1 to 4, so Right plots at x 0, 4 and 8. PgDn goes 2 columns and
// 1 row whatever the step: it plots (12, 0) and (14, 1) and ends at (16, 2).
TEST(DotByDotMode, StepSizeSpacesTheTrailAndOutlivesTheMode) {
    ToolSession s;
    s.press(scan::AltG).press(scan::AltD).type("1");
    s.press(scan::F7).type("+++5").press(scan::Up).type("\x1b");  // 5 and Up are ignored
    s.press(scan::Right, 3).press(scan::PgDn, 2).type("q");
    s.run();
    expectPage(s, {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {14, 1}});
    EXPECT_EQ(s.cursor(), (Point{16, 2}));
    EXPECT_EQ(s.editor.state.stepSize, 4);
    EXPECT_EQ(s.statusRow().substr(0, 25), statusLegendText() + "   ");
    EXPECT_EQ(s.rightZone(), "X 16 Y  2 | 4");
}

TEST(DotByDotMode, WrapsLikeTheMainLoop) {
    ToolSession s;
    s.editor.state.stepSize = 4;
    s.editor.state.cursor = Point{5, 190};
    s.press(scan::AltG).press(scan::AltD).type("1").press(scan::Down).press(scan::Home);
    s.run();
    EXPECT_EQ(s.cursor(), (Point{3, 191}));  // Down from 190 to 0, Home wraps Y to 191
    expectPage(s, {{5, 190}, {5, 0}});
}

TEST(DotByDotMode, ExitsOnEveryOneCharacterKeyOnly) {
    for (const char* exitKey : {"\x1b", " ", "a", "\r", "5"}) {
        SCOPED_TRACE(int(exitKey[0]));
        ToolSession s;
        s.moveBy(7, 7);
        // None of these extended keys may leave the mode or do its main-loop work: Ctrl-F10, for
        // one, would light the page and fail the empty-page check.
        s.press(scan::AltG).press(scan::F9).press(scan::AltC).press(scan::CtrlF10).press(scan::F1);
        s.type(exitKey);
        s.run();
        expectPage(s, {});  // leaving at once plots nothing
        EXPECT_EQ(s.statusRow().substr(0, 25), statusLegendText() + "   ");
        // Back in the main loop: the next Right is an ordinary move.
        s.press(scan::Right);
        s.run(Resume::PollKey);
        expectPage(s, {});
        EXPECT_EQ(s.cursor(), (Point{8, 7}));
        EXPECT_EQ(s.editor.state.anchor, (Point{0, 0}));  // F9 went to the mode, not the loop
    }
}

TEST(DotByDotMode, HelpShowsPageSevenAndStaysInTheMode) {
    ToolSession s;
    HelpDrive drive;
    s.machine.fileSystem.setDriveDirectory(drive.dir());
    s.press(scan::AltG).press(scan::AltH);
    // This Esc closes the help page. Were it to reach the mode, it would end it and the caption
    // would be gone.
    s.host.key(key::Esc);
    s.press(scan::Right);
    s.run();
    EXPECT_EQ(s.editor.state.help.page, 7);
    EXPECT_EQ(s.cursor(), (Point{1, 0}));
    EXPECT_EQ(s.statusRow().substr(0, 25), kCaption);
}

}  // namespace
}  // namespace ds::testing
