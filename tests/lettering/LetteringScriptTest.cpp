// The lettering mode through the whole program, from key scripts, with small
// fixture fonts whose glyphs are single strokes: the page and row 25 of the
// text dump after each script.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "disk/ItemReader.h"
#include "support/LetteringSession.h"
#include "support/ScriptCheck.h"

namespace ds::testing {
namespace {

constexpr Point kOrigin{100, 50};

// A: four pixels down; B: three pixels to the right; ornament 95 a stroke
// two rows above the origin that ends back on it; entry 100 a long stroke.
const std::map<int, Glyph> kStrokes = {
    {entryOf('A'), {8, "D3"}},
    {entryOf('B'), {6, "R2"}},
    {95, {0, "BU2R2BL2BD2"}},
    {100, {9, "D5"}},
};

PixelSet glyphA(Point p) { return rectangle(p.x, p.y, p.x, p.y + 3); }
PixelSet glyphB(Point p) { return rectangle(p.x, p.y, p.x + 2, p.y); }
PixelSet ornament(Point p) { return rectangle(p.x, p.y - 2, p.x + 2, p.y - 2); }

// A drive with the fixture font under each of the given keys.
struct FontDrive : TempDrive {
    explicit FontDrive(std::initializer_list<const char*> keys, const std::map<int, Glyph>& font = kStrokes,
                       int items = 202) {
        for (const char* key : keys) add(key, font, items);
    }
    void add(const std::string& key, const std::map<int, Glyph>& font, int items = 202) {
        write("DSMF-" + key + ".FNT", fontFileText(font, items));
    }
};

std::string ground(char colour) { return colour == '0' ? "Ctrl-F10 " : ""; }
std::string startLettering(const std::string& key, char colour) {
    return "Alt-T \"" + key + "\" Enter \"" + std::string(1, colour) + "\" ";
}
std::string statusOf(const std::string& key, char colour) {
    return "INSERT TEXT [" + key + "] [" + std::string(1, colour) + "]";
}
std::string letteringRow(const std::string& key, char colour, Point cursor) {
    return dumpRow(statusOf(key, colour), coordinatesText(cursor.x, cursor.y));
}

struct LayoutCase {
    const char* key;
    char colour;
    Point start;
    PixelSet afterA;  // typing "A"
    Point cursorAfterA;
    PixelSet afterAB;  // typing "AB"
    Point cursorAfterAB;
};

std::vector<LayoutCase> layoutCases() {
    const PixelSet a = glyphA(kOrigin);
    const PixelSet boldA = a | glyphA({101, 50});
    return {
        {"5", '1', kOrigin, a, {108, 50}, a | glyphB({108, 50}), {114, 50}},
        {"5", '0', kOrigin, a, {108, 50}, a | glyphB({108, 50}), {114, 50}},
        {"4", '1', kOrigin, a, {108, 50}, a | glyphB({108, 50}), {114, 50}},
        {"4", '0', kOrigin, boldA, {108, 50}, boldA | glyphB({108, 50}) | glyphB({109, 50}), {114, 50}},
        {"1", '1', kOrigin, a, {108, 50}, a | glyphB({108, 50}), {114, 50}},
        {"1", '0', kOrigin, boldA, {109, 50}, boldA | glyphB({109, 50}) | glyphB({110, 50}), {116, 50}},
        {"7", '1', kOrigin, a, {108, 50}, a | ornament({108, 50}) | glyphB({108, 50}), {114, 50}},
        {"7",
         '0',
         kOrigin,
         boldA,
         {108, 50},
         boldA | ornament({108, 50}) | glyphB({108, 50}) | ornament({109, 50}) | glyphB({109, 50}),
         {114, 50}},
        {"2", '1', kOrigin, a, {100, 58}, a | glyphB({100, 58}), {100, 64}},
        {"2", '0', kOrigin, a, {100, 58}, a | glyphB({100, 58}), {100, 64}},
        {"3", '1', kOrigin, a, {100, 42}, a | glyphB({100, 42}), {100, 36}},
        {"3", '0', kOrigin, a, {100, 42}, a | glyphB({100, 42}), {100, 36}},
        // The wraps: past the right edge, below the last row, above the first.
        {"5", '1', {636, 80}, glyphA({636, 80}), {0, 80}, glyphA({636, 80}) | glyphB({0, 80}), {6, 80}},
        {"2", '1', {100, 186}, glyphA({100, 186}), {100, 0}, glyphA({100, 186}) | glyphB({100, 0}), {100, 6}},
        {"3", '1', {100, 3}, glyphA({100, 3}), {100, 191}, glyphA({100, 3}) | glyphB({100, 191}), {100, 185}},
    };
}

std::string trace(const LayoutCase& c) {
    return std::string("font ") + c.key + " colour " + c.colour + " from " + std::to_string(c.start.x) + "," +
           std::to_string(c.start.y);
}

// The page lit for colour 0, the cursor at the case's start and the
// lettering mode entered with its font and colour.
std::string toLetteringMode(const LayoutCase& c) {
    return ground(c.colour) + moveTo(c.start.x, c.start.y) + startLettering(c.key, c.colour);
}

TEST(LetteringScript, EachFontKeyLaysOutItsGlyphs) {
    FontDrive drive({"1", "2", "3", "4", "5", "7"});
    for (const auto& c : layoutCases()) {
        SCOPED_TRACE(trace(c));
        const std::string toMode = toLetteringMode(c);
        ScriptRun one(afterStartup(toMode + "\"A\""), drive.dir());
        one.run();
        expectPage(one, c.colour == '0', c.afterA);
        EXPECT_EQ(one.state().cursor, c.cursorAfterA);

        ScriptRun two(afterStartup(toMode + "\"AB\""), drive.dir());
        two.run();
        expectPage(two, c.colour == '0', c.afterAB);
        EXPECT_EQ(two.state().cursor, c.cursorAfterAB);
        EXPECT_EQ(statusLine(two), letteringRow(c.key, c.colour, c.cursorAfterAB));
        EXPECT_TRUE(two.pauses().empty());
    }
}

// Backspace answered with the ground's colour takes the last glyph away
// with exactly the passes that drew it.
TEST(LetteringScript, BackspaceRetracesTheLastGlyph) {
    FontDrive drive({"1", "2", "3", "4", "5", "7"});
    for (const auto& c : layoutCases()) {
        SCOPED_TRACE(trace(c));
        const std::string toMode = toLetteringMode(c);
        const char groundColour = c.colour == '1' ? '0' : '1';
        ScriptRun run(afterStartup(toMode + "\"AB\" Backspace \"" + groundColour + "\""), drive.dir());
        run.run();
        expectPage(run, c.colour == '0', c.afterA);
        EXPECT_EQ(run.state().cursor, c.cursorAfterA);
        EXPECT_EQ(statusLine(run), letteringRow(c.key, c.colour, c.cursorAfterA));
    }
}

// Backspace before any glyph was typed retraces the glyph at GlyphIndex (the
// blank, at first) by the letter colour's passes, as it does after a glyph:
// the eraser's colour chooses only the colour they are drawn in. Answered
// with the other colour, so that the passes show on the ground.
TEST(LetteringScript, BackspaceMovesByTheLetterColoursPassesBeforeAndAfterAGlyph) {
    const std::map<int, Glyph> blankFont = {{entryOf(' '), {6, "R2"}}};
    struct Case {
        const char* key;
        char colour;
        bool glyphFirst;          // a blank typed before the Backspace
        int firstPass, lastPass;  // the eraser's passes, from these X
        int cursorX;
    } cases[] = {
        {"1", '0', false, 93, 94, 93},  // back by the advance and the pass
        {"1", '1', false, 94, 94, 94},   {"4", '0', false, 94, 95, 94},   {"4", '1', false, 94, 94, 94},
        {"1", '0', true, 100, 101, 100}, {"1", '1', true, 100, 100, 100}, {"4", '0', true, 100, 101, 100},
        {"4", '1', true, 100, 100, 100},
    };
    FontDrive drive({"1", "4"}, blankFont);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("font ") + c.key + " colour " + c.colour +
                     (c.glyphFirst ? " after a glyph" : " first"));
        const char eraser = c.colour == '1' ? '0' : '1';
        const std::string keys = ground(eraser) + moveTo(100, 50) + startLettering(c.key, c.colour) +
                                 (c.glyphFirst ? "Space " : "") + "Backspace \"" + eraser + "\"";
        ScriptRun run(afterStartup(keys), drive.dir());
        run.run();
        EXPECT_EQ(run.state().cursor, (Point{c.cursorX, 50}));
        expectPage(run, eraser == '0', rectangle(c.firstPass, 50, c.lastPass + 2, 50));
        EXPECT_EQ(statusLine(run), letteringRow(c.key, c.colour, {c.cursorX, 50}));
    }
}

TEST(LetteringScript, EraserColourQuestion) {
    FontDrive drive({"5"});
    const std::string toGlyph = moveTo(100, 50) + startLettering("5", '1') + "\"AB\" Backspace ";
    for (const char* digits : {"", "\"7\"", "\"2\" \"9\""}) {
        SCOPED_TRACE(digits);
        ScriptRun run(afterStartup(toGlyph + digits), drive.dir());
        run.run();
        EXPECT_EQ(statusLine(run), dumpRow(kLegendText, "ERASER COLOR?"));
        expectPage(run, false, glyphA(kOrigin) | glyphB({108, 50}));
    }
    // A letter answers 0 and a second Backspace erases B again one advance
    // further back, over A's place.
    ScriptRun again(afterStartup(toGlyph + "\"x\" Backspace \"0\""), drive.dir());
    again.run();
    expectPage(again, false, glyphA(kOrigin));
    EXPECT_EQ(again.state().cursor, (Point{102, 50}));
}

TEST(LetteringScript, BackspaceOffThePageClampsAndDrawsNothing) {
    struct Case {
        const char* key;
        char colour;
        Point typedAt;
        std::string moves;  // after the glyph, before Backspace
        Point clamped;
    } cases[] = {
        {"5", '1', {100, 50}, "Left*105", {0, 50}},  // X 1 with an advance of 6
        {"1", '0', {100, 50}, "Left*105", {0, 50}},  // bold B: X 2, the advance and the pass
        {"2", '1', {100, 5}, "Up*8", {100, 0}},
        {"3", '1', {100, 188}, "Down*8", {100, 191}},
    };
    FontDrive drive({"1", "2", "3", "5"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string typed = ground(c.colour) + moveTo(c.typedAt.x, c.typedAt.y) +
                                  startLettering(c.key, c.colour) + "\"B\" " + c.moves + " ";
        ScriptRun before(afterStartup(typed), drive.dir());
        before.run();
        const Canvas page = drawingArea(before);
        const char eraser = c.colour == '1' ? '0' : '1';
        ScriptRun run(afterStartup(typed + "Backspace \"" + eraser + "\""), drive.dir());
        run.run();
        EXPECT_EQ(drawingArea(run).bytes, page.bytes) << "something was redrawn";
        EXPECT_EQ(run.state().cursor, c.clamped);
        // The letter colour is back, not the eraser's.
        EXPECT_EQ(statusLine(run), letteringRow(c.key, c.colour, c.clamped));
    }
}

TEST(LetteringScript, FontPromptEchoesAndOnlyTheLastKeyCounts) {
    const std::string kPrompt = "ENTER FONT <1 - 8> ";
    struct Case {
        const char* keys;  // after Alt-T
        std::string row;
    } cases[] = {
        {"", dumpRow(kPrompt)},
        {"\"2\"", dumpRow(kPrompt + "2")},
        {"\"2\" Backspace", dumpRow(kPrompt)},
        {"Backspace Backspace", dumpRow(kPrompt)},
        {"\"31\" Backspace", dumpRow(kPrompt)},
        {"\"15\"", dumpRow(kPrompt + "15")},
        {"\"15\" Enter \"1\"", letteringRow("5", '1', {0, 0})},
        {"\"31\" Backspace \"5\" Enter \"1\"", letteringRow("5", '1', {0, 0})},
        // Enter with nothing typed: the mode with an empty key, no colour asked.
        {"\"2\" Backspace Enter", letteringRow("", '0', {0, 0})},
        {"Esc", legendRow(0, 0)},
    };
    FontDrive drive({"5"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ScriptRun run(afterStartup(std::string("Alt-T ") + c.keys), drive.dir());
        run.run();
        EXPECT_EQ(statusLine(run), c.row);
        EXPECT_TRUE(run.pauses().empty());
    }
}

TEST(LetteringScript, NoFontLoadedYetRefusesEveryGlyph) {
    FontDrive drive({});
    ScriptRun run(afterStartup(moveTo(100, 50) + "Alt-T Enter"), drive.dir());
    run.run();
    const long beeps = run.beeps();
    ScriptRun typed(afterStartup(moveTo(100, 50) + "Alt-T Enter \"AB \""), drive.dir());
    typed.run();
    expectPage(typed, false, {});
    EXPECT_EQ(typed.state().cursor, (Point{100, 50}));
    EXPECT_EQ(typed.beeps() - beeps, 3);
}

// A font that loads after font 5 shows which entries it replaced: its A is
// a horizontal stroke of 4, its entry 100 advances by 3.
const std::map<int, Glyph> kOtherStrokes = {
    {entryOf('A'), {5, "R3"}},
    {100, {3, "R7"}},
};

TEST(LetteringScript, BadFontFilesAreReportedAndTheOldTableServes) {
    struct Case {
        const char* name;
        int items;  // of DSMF-8.FNT; 0: no such file
        std::vector<std::string> messages;
        // Typing "A" and the code 132 at (100, 50) after Enter at the prompt again.
        PixelSet drawn;
        Point cursor;
    } cases[] = {
        {"missing", 0, {"FONT FILE NOT FOUND!"}, glyphA(kOrigin) | rectangle(108, 50, 108, 55), {117, 50}},
        {"201 items",
         201,
         {"ERROR IN FONT FILE !"},
         rectangle(100, 50, 103, 50) | rectangle(105, 50, 105, 55),
         {108, 50}},
        {"203 items", 203, {}, rectangle(100, 50, 103, 50) | rectangle(105, 50, 112, 50), {108, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FontDrive drive({"5"});
        if (c.items > 0) drive.add("8", kOtherStrokes, c.items);
        // Font 5 first, then 8 through Alt-F; after a failure Enter with
        // nothing typed goes on with the table as it stands.
        const std::string toPrompt = moveTo(100, 50) + startLettering("5", '1') + "Alt-F \"8\" Enter ";
        const std::string next = c.items == 203 ? "\"1\" " : "Enter ";
        ScriptRun prompt(afterStartup(toPrompt), drive.dir());
        prompt.run();
        EXPECT_EQ(pauseMessages(prompt), c.messages);
        EXPECT_EQ(statusLine(prompt),
                  c.items == 203 ? dumpRow(kLegendText, "LETTER COLOR?") : dumpRow("ENTER FONT <1 - 8> "));

        ScriptRun run(afterStartup(toPrompt + next + "\"A\" Chr-132"), drive.dir());
        run.run();
        expectPage(run, false, c.drawn);
        EXPECT_EQ(run.state().cursor, c.cursor);
        // The status shows the key that was tried.
        EXPECT_EQ(statusLine(run), letteringRow("8", '1', c.cursor));
    }
}

// A font file far longer than any font is damaged: "ERROR IN FONT FILE !"
// once the reading passes the bound, whatever lies beyond it (even a whole
// font), and not one block past the bound is read.
TEST(LetteringScript, AFontLongerThanAnyFontIsDamagedAndNotReadWhole) {
    constexpr long kBoundBlocks = static_cast<long>(kMaxTextFileBytes / 128);
    struct Case {
        const char* name;
        std::uintmax_t nulBytes;  // before a whole fixture font
    } cases[] = {
        {"a font behind 2 MB of NUL bytes", 2u << 20},
        {"1 GB of NUL bytes, then a font", 1u << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;  // no help pages: start-up reads no block
        {
            std::ofstream out(drive.path("DSMF-8.FNT"), std::ios::binary);
            out.seekp(static_cast<std::streamoff>(c.nulBytes));  // a hole reads as NUL bytes
            out << fontFileText(kStrokes);
        }
        ScriptRun run(afterStartup(moveTo(100, 50) + "Alt-T \"8\" Enter Enter \"A\""), drive.dir());
        run.files().faults().failAt(HostOperation::Read, kBoundBlocks + 2, ENOMEDIUM);
        EXPECT_FALSE(run.run());
        EXPECT_EQ(pauseMessages(run), std::vector<std::string>{"ERROR IN FONT FILE !"});
        EXPECT_EQ(run.files().faults().failuresGiven(), 0) << "a block past the bound was read";
        EXPECT_FALSE(run.files().isOpen(1));
        // Enter with nothing typed goes on with the table as it was: empty.
        EXPECT_TRUE(run.state().lettering.letteringActive);
        expectPage(run, false, {});
    }
}

// A quoted command string is everything between its quotes, a NUL byte
// included (which no command is), less the blanks, tabs and line feeds it
// starts with.
TEST(LetteringScript, AQuotedGlyphStringKeepsItsNulAndLosesItsLeadingBlanks) {
    struct Case {
        const char* name;
        std::string commands;
        PixelSet drawn;
        std::vector<std::string> messages;
    } cases[] = {
        {"a NUL between two strokes",
         std::string("R2\0R2", 5),
         rectangle(100, 50, 102, 50),
         {"NOT ENOUGH ROOM FOR PATTERN TO FIT!!"}},
        {"a leading tab", "\tR2", rectangle(100, 50, 102, 50), {}},
        {"a leading line feed and blanks", "\n  R2", rectangle(100, 50, 102, 50), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FontDrive drive({"5"}, {{entryOf('A'), {8, c.commands}}});
        ScriptRun run(afterStartup(moveTo(100, 50) + startLettering("5", '1') + "\"A\""), drive.dir());
        run.run();
        EXPECT_EQ(pauseMessages(run), c.messages);
        expectPage(run, false, c.drawn);
    }
}

// Two deliberate departures from the plain sequence of steps when a glyph's
// commands fail, both kept because the user would otherwise be left with a
// wrong screen or a wrong colour.
const std::map<int, Glyph> kFailing = {
    {entryOf('A'), {8, "R2Q"}},   // draws two pixels, then a command that does not exist
    {entryOf('C'), {8, "BR5Q"}},  // moves without drawing, then fails
    {entryOf('B'), {6, "R2"}},
};

// The dot is shown again before the error is reported: the plain sequence
// would leave it hidden, and the next glyph's toggle would then leave a
// stray dot on the page.
TEST(LetteringScript, DeliberatelyTheDotIsShownAgainBeforeAGlyphErrorIsReported) {
    FontDrive drive({"5"}, kFailing);
    ScriptRun run(afterStartup(moveTo(100, 50) + startLettering("5", '1') + "\"C\""), drive.dir());
    EXPECT_FALSE(run.run());
    EXPECT_EQ(pauseMessages(run), std::vector<std::string>{"NOT ENOUGH ROOM FOR PATTERN TO FIT!!"});
    EXPECT_EQ(run.state().cursor, kOrigin);
    EXPECT_TRUE(run.canvas().pixel(100, 50)) << "the dot stands at the cursor";
    expectPage(run, false, {});

    ScriptRun next(afterStartup(moveTo(100, 50) + startLettering("5", '1') + "\"C\" \"B\""), drive.dir());
    next.run();
    expectPage(next, false, glyphB(kOrigin));
}

// The letter colour comes back after an eraser stroke fails, as it does
// after one that succeeds: the plain sequence would keep the eraser colour
// and the next letters would be drawn in it.
TEST(LetteringScript, DeliberatelyTheLetterColourComesBackAfterAnEraserError) {
    FontDrive drive({"5"}, kFailing);
    const std::string keys = moveTo(100, 50) + startLettering("5", '1') + "\"A\" Backspace \"0\"";
    ScriptRun run(afterStartup(keys), drive.dir());
    EXPECT_FALSE(run.run());
    EXPECT_EQ(pauseMessages(run), (std::vector<std::string>{"NOT ENOUGH ROOM FOR PATTERN TO FIT!!",
                                                            "NOT ENOUGH ROOM FOR PATTERN TO FIT!!"}));
    EXPECT_EQ(run.state().lettering.letterColour, 1);
    EXPECT_TRUE(run.state().lettering.letteringActive);

    // A failed where it began, after two pixels; the eraser moved back by its
    // advance. B, typed further on, is drawn in the letter colour.
    ScriptRun next(afterStartup(keys + " Right*20 \"B\""), drive.dir());
    next.run();
    expectPage(next, false, rectangle(100, 50, 102, 50) | glyphB({112, 50}));
}

TEST(LetteringScript, HelpAndCodesWithoutAnEntryLeaveTheModeAsItWas) {
    FontDrive drive({"5"});
    drive.copyDataFile("DSM-9.HLP");
    const std::string typed = moveTo(100, 50) + startLettering("5", '1') + "\"A\" ";
    ScriptRun before(afterStartup(typed), drive.dir());
    before.run();
    for (const char* keys : {"Alt-H Esc", "Chr-133 Chr-255", "Tab Enter Ctrl-B"}) {
        SCOPED_TRACE(keys);
        ScriptRun run(afterStartup(typed + keys), drive.dir());
        run.run();
        EXPECT_TRUE(run.onGraphics());
        EXPECT_EQ(run.canvas().bytes, before.canvas().bytes);
        EXPECT_EQ(statusLine(run), statusLine(before));
        EXPECT_EQ(run.state().cursor, (Point{108, 50}));
        // Still lettering: B follows A.
        ScriptRun more(afterStartup(typed + keys + " \"B\""), drive.dir());
        more.run();
        expectPage(more, false, glyphA(kOrigin) | glyphB({108, 50}));
    }
    ScriptRun help(afterStartup(typed + "Alt-H"), drive.dir());
    help.run();
    EXPECT_FALSE(help.onGraphics());
    EXPECT_EQ(help.state().help.page, 9);
}

}  // namespace
}  // namespace ds::testing
