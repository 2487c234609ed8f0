// The drawing tools through the whole program, from key scripts: the page
// and row 25 of the text dump after each script.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "drawing/CircleEntry.h"
#include "support/RasterTestSupport.h"
#include "support/ReplayRun.h"
#include "support/ScriptCheck.h"

namespace ds::testing {
namespace {

// The seven trailing spaces bring it to 25 characters, enough to cover the legend text it
// replaces.
const std::string kDotCaption = "DOT x DOT GRAPHICS       ";

// Lights rows 0-191 first so that colour 0 shows.
std::string ground(bool lit) { return lit ? "Ctrl-F10 " : ""; }
// The inner quotes belong to the key script, where they mark typed characters; the space after
// them separates this key from the next.
std::string colourKey(bool lit) { return lit ? "\"1\" " : "\"0\" "; }
// The colour that shows on the ground, as a typed answer.
std::string showingColour(bool litGround) { return colourKey(!litGround); }

// One tool that asks a colour, set up so that its figure is small and known.
struct ColourAskingTool {
    // Labels the failure trace only; it has no effect on the script.
    const char* name;
    // Takes the ground because a setup that draws has to use the colour that shows there: 0 on a
    // lit page, 1 on a blank one.
    std::function<std::string(bool litGround)> setup;  // keys before the asking key
    // Empty when the setup already ends at the question, as for the border colour, which is asked
    // after the paint colour.
    const char* askingKey;
    // Brings the tool to its end: three Enters for the circle's other questions, a border colour
    // for paint, three moves for the dot mode. Left out after a cancel, when these keys would go
    // to the main loop.
    std::function<std::string(bool litGround)> after;  // keys after an accepted answer
    // Expected whatever the answer is, even after Esc, since it is drawn before the question.
    PixelSet setupFigure;                              // drawn by the setup, in the showing colour
    // Holds only what the tool itself adds; for paint that is the inside, x 11 to 19 and y 11 to
    // 14, without the outline.
    PixelSet figure;                                   // drawn by the tool, in the answered colour
    const char* question;
    bool dotHiddenWhileAsking;
    // Decides how an Esc in the answers is read: as no drawing at all, or as colour 0 with the
    // `after` keys still sent.
    bool escCancels;  // the one-character form; the polling form takes Esc as 0
    std::string leftZoneAfter;
    // Where the cursor stands when the whole script is done, so the dot mode's three moves are
    // counted in its (3, 0).
    Point cursor;
};

std::vector<ColourAskingTool> colourAskingTools() {
    const auto none = [](bool) { return std::string(); };
    // A box outline (10, 10)-(20, 15) in the showing colour, the anchor inside
    // it and the cursor away at (50, 50).
    const auto boxWithAnchorInside = [](bool lit) {
        // The box runs from (10, 10) to (20, 15); going back by (5, 3) puts the anchor at (15,
        // 12), and adding (35, 38) takes the cursor to (50, 50), clear of the figure.
        return moveTo(10, 10) + "F9 " + moveBy(10, 5) + "F4 " + showingColour(lit) + moveBy(-5, -3) + "F9 " +
               moveBy(35, 38);
    };
    return {
        {"line",
         [](bool) { return moveTo(2, 1) + "F9 " + moveBy(6, 0); },
         "F10",
         none,
         {},
         rectangle(2, 1, 8, 1),
         "LINE COLOR?  ",
         true,
         true,
         kLegendText,
         {8, 1}},
        {"box",
         [](bool) { return moveTo(2, 1) + "F9 " + moveBy(6, 3); },
         "F4",
         none,
         {},
         outlineOf(2, 1, 8, 4),
         "BOX COLOR?   ",
         false,
         true,
         kLegendText,
         {8, 4}},
        {"circle",
         [](bool) { return moveTo(20, 10) + "F9 " + moveBy(6, 0); },
         "F3",
         [](bool) { return std::string("Enter Enter Enter "); },
         {},
         circlePixels(20, 10, 6, 0, toSingle(6.28), toSingle(5.0 / 12)),
         "CIRCLE COLOR?",
         false,
         true,
         kLegendText,
         {26, 10}},
        {"paint",
         boxWithAnchorInside,
         "F5",
         [](bool lit) { return showingColour(lit); },
         outlineOf(10, 10, 20, 15),
         rectangle(11, 11, 19, 14),
         "PAINT COLOR? ",
         false,
         true,
         kLegendText,
         {50, 50}},
        // The border answer decides: the outline's colour stops the fill, the
        // ground's colour makes the start pixel a border pixel.
        {"border",
         [=](bool lit) { return boxWithAnchorInside(lit) + "F5 " + showingColour(lit); },
         "",
         none,
         outlineOf(10, 10, 20, 15),
         rectangle(11, 11, 19, 14),
         "BORDER COLOR?",
         false,
         true,
         kLegendText,
         {50, 50}},
        {"dot",
         none,
         "Alt-G Alt-D",
         [](bool) { return std::string("Right*3 "); },
         {},
         rectangle(0, 0, 2, 0),
         "DOT COLOR?   ",
         false,
         false,
         kDotCaption,
         {3, 0}},
    };
}

// One way to answer a colour question, with the colour it must lead to. Keys that only make the
// tool ask again stand in front of the deciding one.
struct ColourAnswer {
    const char* keys;
    std::optional<int> colour;  // none: Esc
};

const ColourAnswer kColourAnswers[] = {
    {"\"1\"", 1}, {"\"0\"", 0}, {"\"a\"", 0}, {"\"5\" \"1\"", 1}, {"\"9\" \"2\" \"0\"", 0},
    {"Enter", 0}, {"Left", 0},  {"Esc", {}},  {"\"7\" Esc", {}},
};

// Crosses the six tools with the nine answers on both grounds, 108 runs. Each run starts the
// program afresh, so no anchor, colour or pixel carries over from one case to the next.
TEST(ToolScript, ColourQuestionsTakeZeroOneAndAskAgainForTwoToNine) {
    TempDrive drive;
    for (const auto& tool : colourAskingTools()) {
        for (const auto& answer : kColourAnswers) {
            for (bool lit : {false, true}) {
                SCOPED_TRACE(std::string(tool.name) + " answered " + answer.keys +
                             (lit ? " on a lit page" : " on a blank page"));
                const bool cancelled = !answer.colour && tool.escCancels;
                // For the dot mode an Esc carries no colour but does not cancel; it has to count
                // as 0 here.
                const int colour = answer.colour.value_or(0);
                ScriptRun run(afterStartup(ground(lit) + tool.setup(lit) + tool.askingKey + " " + answer.keys + " " +
                                           (cancelled ? "" : tool.after(lit))),
                              drive.dir());
                EXPECT_FALSE(run.run());
                // A figure in the ground's own colour cannot be seen: answer 1 shows on a blank
                // page only, answer 0 on a lit page only.
                const bool shows = !cancelled && colour != (lit ? 1 : 0);
                // The set names the pixels that differ from the ground, so the same figures serve
                // a blank and a lit page.
                expectPage(run, lit, shows ? tool.setupFigure | tool.figure : tool.setupFigure);
                EXPECT_EQ(run.state().cursor, tool.cursor);
                EXPECT_EQ(statusLine(run), dumpRow(tool.leftZoneAfter, coordinatesText(tool.cursor.x, tool.cursor.y)));
            }
        }
    }
}

TEST(ToolScript, DigitsAboveOneAskTheColourAgainWithABeep) {
    TempDrive drive;
    for (const auto& tool : colourAskingTools()) {
        SCOPED_TRACE(tool.name);
        long asked = 0;
        // The run without digits must stay first: it measures the beeps up to the first question,
        // which the other two runs are compared with.
        const std::pair<const char*, int> digitRuns[] = {{"", 0}, {"\"5\"", 1}, {"\"2\" \"9\"", 2}};
        for (const auto& [digits, repeats] : digitRuns) {
            ScriptRun run(afterStartup(tool.setup(false) + tool.askingKey + " " + digits), drive.dir());
            run.run();
            // The last argument says whether the cursor dot is on the page; only the line tool
            // takes it away while asking.
            expectPage(run, false, tool.setupFigure, !tool.dotHiddenWhileAsking);
            // The dot mode's question puts the legend over its caption.
            EXPECT_EQ(statusLine(run), dumpRow(kLegendText, tool.question));
            if (repeats == 0) asked = run.beeps();
            // Each refused digit adds exactly one beep: "2" then "9" gives two more than the
            // question alone.
            EXPECT_EQ(run.beeps(), asked + repeats) << digits;
        }
    }
}

// The circle's four questions, answered with values out of their ranges
// first. Each answer is typed blind and ended by Enter.
TEST(ToolScript, CircleQuestionsRepeatOutOfRangeAnswers) {
    // The accepted range is a little wider than the one shown: 6.281 passes and 6.2811 is asked
    // again. The same holds for the negative side and for the stop position.
    const std::string kStart = "START POSITION <-6.28 to 6.28>";
    const std::string kStop = "STOP POSITION  <-6.28 to 6.28>";
    // This prompt is shorter than the 30 characters of the stop prompt and does not clear what it
    // leaves uncovered. The aspect question takes 181 and -0.001 but refuses 181.0001 and -0.0011.
    const std::string kAspect = "      ASPECT   <.001 to 180> >";  // the stop's ">" stays
    // A case ends in one of three ways: a question still pending, a circle drawn, or Esc with a
    // blank page. An empty answer gives start 0, stop 6.28 and aspect 5/12; an aspect of 0 also
    // gives 5/12. "1.5abc" is read as 1.5, and "xyz" at the stop question gives 6.28. "1E39", too
    // large for a single, is asked again like other values out of range.
    struct Case {
        const char* answers;
        std::string pendingRow;  // empty: drawn, or cancelled with `drawn` false
        bool drawn = false;
        double start = 0, stop = 0, aspect = 0;
    } cases[] = {
        {"\"7\" Enter", kStart},
        {"\"6.2811\" Enter", kStart},
        {"\"-6.2811\" Enter", kStart},
        {"\"1E39\" Enter", kStart},
        {"Enter \"6.2811\" Enter", kStop},
        {"Enter \"-7\" Enter", kStop},
        {"Enter Enter \"181.0001\" Enter", kAspect},
        {"Enter Enter \"-0.0011\" Enter", kAspect},
        {"Enter Enter \"1E39\" Enter", kAspect},
        {"\"7\" Enter \"6.281\" Enter \"6.2811\" Enter \"-6.281\" Enter \"181.0001\" Enter "
         "\"181\" Enter",
         "", true, 6.281, -6.281, 181},
        {"\"-7\" Enter \"1.5abc\" Enter \"xyz\" Enter \"-0.002\" Enter \"2\" Enter", "", true, 1.5, 6.28, 2},
        {"\"-1\" Enter \"2\" Enter \"0\" Enter", "", true, -1, 2, 5.0 / 12},
        {"Enter Enter \"180.5\" Enter", "", true, 0, 6.28, 180.5},
        {"Enter Enter \"-0.001\" Enter", "", true, 0, 6.28, -0.001},
        {"Esc", ""},
        {"\"1\" Enter Esc", ""},
        {"Enter \"2\" Enter \"3\" Esc", ""},
    };
    TempDrive drive;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        // The cursor ends 30 columns and 40 rows from the anchor, so a radius taken from the true
        // distance would be 50 and fail the comparison.
        ScriptRun run(afterStartup(moveTo(100, 50) + "F9 " + moveBy(30, 40) + "F3 \"1\" " + c.answers), drive.dir());
        run.run();
        if (!c.pendingRow.empty()) {
            // Nothing may be drawn until the last question has an accepted answer.
            expectPage(run, false, {});
            EXPECT_EQ(statusLine(run), dumpRow(c.pendingRow));
            continue;
        }
        // Radius 30: the horizontal distance.
        expectPage(
            run, false,
            c.drawn ? circlePixels(100, 50, 30, toSingle(c.start), toSingle(c.stop), toSingle(c.aspect)) : PixelSet{});
        EXPECT_EQ(statusLine(run), legendRow(130, 90));
    }
}

// Whichever corners Ctrl-F7 and Ctrl-F8 mark, Ctrl-F9 must invert the same rectangle, edges
// included. Its three scripts grow from one common start, so each stage of the marking is checked
// by itself.
TEST(ToolScript, MarkedBlockIsTheSameWhicheverCornerComesFirst) {
    const PixelSet block = rectangle(100, 20, 300, 80);
    const Point corners[][2] = {
        {{300, 20}, {100, 80}}, {{100, 80}, {300, 20}}, {{100, 20}, {300, 80}}, {{300, 80}, {100, 20}}};
    TempDrive drive;
    for (const auto& [first, second] : corners) {
        for (bool lit : {false, true}) {
            SCOPED_TRACE(std::to_string(first.x) + "," + std::to_string(first.y) + " first" +
                         (lit ? ", lit page" : ""));
            const std::string toStart = ground(lit) + moveTo(first.x, first.y) + "Ctrl-F7 ";
            ScriptRun marked(afterStartup(toStart), drive.dir());
            marked.run();
            EXPECT_EQ(statusLine(marked), dumpRow("START BLOCK", coordinatesText(first.x, first.y)));

            // The move may go left or up: from (300, 20) to (100, 80) it is (-200, 60).
            const std::string toSecond = toStart + moveBy(second.x - first.x, second.y - first.y) + "Ctrl-F8 ";
            ScriptRun inverted(afterStartup(toSecond + "Ctrl-F9 "), drive.dir());
            inverted.run();
            // Inversion turns the block against either ground, so the expected set is the same for
            // both.
            expectPage(inverted, lit, block);
            EXPECT_EQ(statusLine(inverted), legendRow(second.x, second.y));
            // The message has gone again by the end of the script, so it is read from the record
            // of pauses. There must be exactly one, with the second corner's coordinates.
            EXPECT_EQ(pauseMessages(inverted), std::vector<std::string>{trimmed(plainRow(
                                                   "BLOCK HAS BEEN SET!!", coordinatesText(second.x, second.y)))});

            // The mark outlives the inversion: a second Ctrl-F9 takes the same block and restores
            // the page.
            ScriptRun twice(afterStartup(toSecond + "Ctrl-F9 Ctrl-F9 "), drive.dir());
            twice.run();
            expectPage(twice, lit, {});
        }
    }
}

TEST(ToolScript, BlockBeforeAnyMarkIsTheTopLeftPixel) {
    TempDrive drive;
    ScriptRun run(afterStartup(moveTo(40, 30) + "Ctrl-F8 Ctrl-F9"), drive.dir());
    run.run();
    // Ctrl-F8 pairs the cursor with BlockStart (0, 0), which Ctrl-F7 never set.
    expectPage(run, false, rectangle(0, 0, 40, 30));
    // With neither corner marked, the block is a single pixel at (0, 0) and not at the cursor,
    // which stays at (40, 30).
    ScriptRun unmarked(afterStartup(moveTo(40, 30) + "Ctrl-F9"), drive.dir());
    unmarked.run();
    expectPage(unmarked, false, {{0, 0}});
    EXPECT_EQ(statusLine(unmarked), legendRow(40, 30));
}

// The trail of the dot-by-dot mode: one pixel per move, before the move.
TEST(ToolScript, DotModeTrail) {
    // The trail lists the pixels that differ from the ground, whether lit on a blank page or
    // erased on a lit one. The cursor is always one move past the last of them: after Right*2 Down
    // the trail ends at (2, 0) and the cursor is at (2, 1).
    struct Case {
        const char* name;
        std::string keys;
        bool litGround;
        PixelSet trail;
        Point cursor;
        std::string row;
    } cases[] = {
        {"entered", "Alt-G", false, {}, {0, 0}, dumpRow(kDotCaption, coordinatesText(0, 0))},
        {"erases until a colour is chosen",
         "Ctrl-F10 Alt-G Right*3",
         true,
         rectangle(0, 0, 2, 0),
         {3, 0},
         dumpRow(kDotCaption, coordinatesText(3, 0))},
        {"colour 1 lights",
         "Alt-G Alt-D \"1\" Right*2 Down",
         false,
         rectangle(0, 0, 2, 0),
         {2, 1},
         dumpRow(kDotCaption, coordinatesText(2, 1))},
        {"step question", "Alt-G F7 \"++\"", false, {}, {0, 0}, dumpRow(kDotCaption, "STEP <+/->  3")},
        {"step 4 spaces the straight moves, not the diagonal ones",
         "Alt-G Alt-D \"1\" F7 \"+++5\" Up Esc Right*3 PgDn*2",
         false,
         {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {14, 1}},
         {16, 2},
         dumpRow(kDotCaption, coordinatesText(16, 2, 4))},
        {"wraps at the bottom to row 0 and from column 0 to the corner",
         "Down*190 Alt-G Alt-D \"1\" F7 \"+++\" Esc Down Home",
         false,
         {{0, 190}, {0, 0}},
         {639, 191},
         dumpRow(kDotCaption, coordinatesText(639, 191, 4))},
        {"extended keys outside the table are ignored",
         "Alt-G Alt-D \"1\" F9 Alt-C Ctrl-F10 F1 Right",
         false,
         {{0, 0}},
         {1, 0},
         dumpRow(kDotCaption, coordinatesText(1, 0))},
    };
    TempDrive drive;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRun run(afterStartup(c.keys), drive.dir());
        run.run();
        expectPage(run, c.litGround, c.trail);
        EXPECT_EQ(run.state().cursor, c.cursor);
        EXPECT_EQ(statusLine(run), c.row);
        // F9 and Alt-C are among the keys pressed inside the mode; the anchor and the foreground
        // colour must stay as they were before it.
        EXPECT_EQ(run.state().anchor, (Point{0, 0}));
        EXPECT_EQ(run.state().foregroundColour, 15);
    }
}

// Control characters such as Tab and Ctrl-A end the mode just as letters and digits do. One script
// leaves before any move, the other after two.
TEST(ToolScript, DotModeLeavesOnEveryOneCharacterKey) {
    TempDrive drive;
    for (const char* exitKey : {"Esc", "Space", "\"a\"", "Enter", "\"5\"", "Tab", "Ctrl-A"}) {
        SCOPED_TRACE(exitKey);
        // Leaving at once plots nothing.
        ScriptRun atOnce(afterStartup("Ctrl-F10 " + moveTo(7, 7) + "Alt-G " + exitKey), drive.dir());
        atOnce.run();
        expectPage(atOnce, true, {});
        EXPECT_EQ(statusLine(atOnce), legendRow(7, 7));

        // Back in the main loop the moves plot nothing.
        ScriptRun later(afterStartup("Ctrl-F10 Alt-G Right*2 " + std::string(exitKey) + " Right*2"), drive.dir());
        later.run();
        // Of the four moves only the two inside the mode erase, at x 0 and 1, although the cursor
        // goes on to x 4.
        expectPage(later, true, rectangle(0, 0, 1, 0));
        EXPECT_EQ(later.state().cursor, (Point{4, 0}));
        EXPECT_EQ(statusLine(later), legendRow(4, 0));
    }
}

// Colour 1 is chosen before the help opens and must still hold afterwards. On this blank page a
// trail that had gone back to colour 0 would not show at all.
TEST(ToolScript, DotModeHelpComesBackToTheMode) {
    HelpDrive drive;
    ScriptRun run(afterStartup("Alt-G Alt-D \"1\" Alt-H Esc Right"), drive.dir());
    run.run();
    EXPECT_TRUE(run.onGraphics());
    EXPECT_EQ(run.state().help.page, 7);
    expectPage(run, false, {{0, 0}});
    EXPECT_EQ(statusLine(run), dumpRow(kDotCaption, coordinatesText(1, 0)));
}

// The in-process runs above stand for the replay program: the same script
// through dotsmith-replay writes the same Canvas bytes and the same text.
TEST(ToolScript, ReplayProgramWritesWhatTheRunHolds) {
    // The first script stops inside a question that is being asked again, so the outputs are also
    // compared while a tool is waiting.
    const std::string scripts[] = {
        "Ctrl-F10 " + moveTo(2, 1) + "F9 " + moveBy(6, 0) + "F10 \"5\"",
        moveTo(300, 20) + "Ctrl-F7 " + moveBy(-200, 60) + "Ctrl-F8 Ctrl-F9",
        "Alt-G Alt-D \"1\" F7 \"+++\" Esc Right*3 PgDn*2",
        moveTo(19, 2) + "F4 \"1\" Alt-S " + moveBy(-19, -2) + "Alt-F Alt-E " + moveTo(620, 50) + "Alt-P",
    };
    for (const auto& keys : scripts) {
        SCOPED_TRACE(keys);
        ReplayDir dir;
        dir.write("keys.txt", afterStartup(keys));
        // The checks below read the files this run writes, so a failed run has to end the test
        // here.
        ASSERT_EQ(dir.run("--keys keys.txt --drive . --canvas canvas.bin --text text.txt"), 0);
        ScriptRun run(afterStartup(keys), dir.dir());
        run.run();
        const std::string canvas = dir.text("canvas.bin");
        // Built from the byte range and not from a pointer, so zero bytes do not cut the string
        // short. All bytes are compared, the StatusRow's pixels included.
        EXPECT_EQ(canvas, std::string(run.canvas().bytes.begin(), run.canvas().bytes.end()));
        EXPECT_EQ(dir.text("text.txt"), textDump(run.display()));
    }
}

}  // namespace
}  // namespace ds::testing
