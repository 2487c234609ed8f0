// The pointer with the extras: the main loop's cursor, the dot-by-dot
// mode's trail, and nothing anywhere else or without the extras.
#include <gtest/gtest.h>

#include "editor/CursorMoves.h"
#include "support/LetteringSession.h"
#include "support/ToolSession.h"

namespace ds::testing {
namespace {

const std::string kCaption = "DOT x DOT GRAPHICS       ";

template <class Session>
Session& point(Session& s, int x, int y) {
    s.host.addKey(pointEvent(Point{x, y}));
    return s;
}

struct Pointed {
    Point pixel;
    Point cursor;
};

TEST(PointerInMainLoop, MovesTheCursorThereWhateverTheStepSize) {
    const Pointed cases[] = {
        {{300, 100}, {300, 100}},    {{639, 191}, {639, 191}},    {{0, 0}, {0, 0}},
        {{17, 199}, {17, 191}},                                    // a pixel of the StatusRow: the row above it
        {{-32768, 32767}, {0, 191}}, {{32767, -32768}, {639, 0}},  // a host's nonsense: the nearest edge
    };
    for (const Pointed& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pixel.x << "," << c.pixel.y);
        ToolSession s;
        s.editor.extras = true;
        s.editor.state.stepSize = 16;
        s.moveBy(5, 5);
        point(s, c.pixel.x, c.pixel.y);
        s.run();
        EXPECT_EQ(s.cursor(), c.cursor);
        expectPage(s, {});  // the dot moved with the cursor and left nothing
        EXPECT_EQ(s.beeps(), 0);
        // The next key moves on from there by the StepSize.
        s.press(scan::Left);
        s.run(Resume::PollKey);
        EXPECT_EQ(s.cursor(), applyMove(c.cursor, 16, Move::Left));
    }
}

TEST(PointerInMainLoop, ShowsTheCoordinatesAndLeavesADotHiddenByF1AsAMoveDoes) {
    ToolSession s;
    s.editor.extras = true;
    s.moveBy(4, 3).press(scan::F1);
    point(s, 250, 120);
    s.run();
    EXPECT_EQ(s.rightZone(), "X250 Y120 | 1");
    expectPage(s, {{4, 3}});
}

TEST(PointerInMainLoop, IsNothingWithoutTheExtras) {
    ToolSession s;
    s.moveBy(4, 3);
    point(s, 250, 120);
    s.press(scan::AltG);
    point(s, 260, 120);
    s.run();
    EXPECT_EQ(s.cursor(), (Point{4, 3}));
    expectPage(s, {});
    EXPECT_EQ(s.statusRow().substr(0, 25), kCaption);
}

TEST(PointerInDotByDotMode, PlotsEveryPixelPassedOneStepAtATime) {
    ToolSession s;
    s.editor.extras = true;
    s.editor.state.stepSize = 5;  // the pointer's steps are single pixels
    s.editor.state.cursor = Point{10, 10};
    s.press(scan::AltG).press(scan::AltD).type("1");
    point(s, 14, 12);
    point(s, 14, 12);  // no move, no plot
    point(s, 14, 9);
    s.run();
    expectPage(s, {{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}, {14, 11}, {14, 10}});
    EXPECT_EQ(s.cursor(), (Point{14, 9}));
    EXPECT_EQ(s.rightZone(), "X 14 Y  9 | 5");
    EXPECT_EQ(s.statusRow().substr(0, 25), kCaption);
}

TEST(PointerInDotByDotMode, TheKeysGoOnFromThePointersPlace) {
    ToolSession s;
    s.editor.extras = true;
    s.editor.state.stepSize = 5;
    s.press(scan::AltG).press(scan::AltD).type("1");
    point(s, 3, 0);
    s.press(scan::Right).press(scan::PgDn);
    s.run();
    expectPage(s, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {8, 0}});
    EXPECT_EQ(s.cursor(), (Point{10, 1}));
}

TEST(PointerInDotByDotMode, ErasesWithColourZeroAndStopsAboveTheStatusRow) {
    ToolSession s;
    s.editor.extras = true;
    s.press(scan::CtrlF10);
    s.editor.state.cursor = Point{100, 188};
    s.press(scan::AltG);
    point(s, 100, 199);
    s.run();
    PixelSet expected = wholeDrawingArea();
    for (int y = 188; y < 191; ++y) expected.erase({100, y});
    expectPage(s, expected);
    EXPECT_EQ(s.cursor(), (Point{100, 191}));
}

// The trail of a visit to the mode is one step of the page history; moves
// of the pointer in the main loop are none.
TEST(PointerInDotByDotMode, ItsTrailIsUndoneAsOneStep) {
    ToolSession s;
    s.editor.extras = true;
    s.press(scan::AltG).press(scan::AltD).type("1");
    point(s, 40, 20);
    point(s, 60, 30);
    s.type("\x1b");
    point(s, 100, 100);
    point(s, 5, 5);
    s.key(26);  // Ctrl-Z
    s.run();
    expectPage(s, {});
    EXPECT_EQ(s.cursor(), (Point{5, 5}));
}

// A question, a dialog or the lettering mode waits for a key: the pointer
// neither answers it nor moves the cursor.
TEST(PointerElsewhere, IsIgnoredByQuestionsAndDialogs) {
    ToolSession s;
    s.editor.extras = true;
    s.moveBy(3, 3).press(scan::F6);
    point(s, 200, 50);
    s.type("n");
    s.press(scan::F7);
    point(s, 200, 50);
    s.type("+").type("\x1b");
    s.press(scan::AltG).press(scan::AltD);
    point(s, 200, 50);
    s.type("1").press(scan::Right);
    s.run();
    EXPECT_EQ(s.statusRow().substr(0, 25), kCaption);  // "n" answered F6, Esc ended F7
    EXPECT_EQ(s.editor.state.stepSize, 2);
    expectPage(s, {{3, 3}});  // colour 1 was the answer, then one Right
    EXPECT_EQ(s.cursor(), (Point{5, 3}));
}

TEST(PointerElsewhere, IsIgnoredByTheLetteringMode) {
    LetteringSession s;
    s.editor.extras = true;
    s.writeFont("1", {{entryOf('A'), {8, "U1"}}});
    s.moveBy(100, 50).startLettering("1", '1');
    point(s, 300, 20);
    s.type("A");
    s.run();
    EXPECT_EQ(s.lettering().letteringActive, 1);
    EXPECT_EQ(s.cursor(), (Point{108, 50}));
}

}  // namespace
}  // namespace ds::testing
