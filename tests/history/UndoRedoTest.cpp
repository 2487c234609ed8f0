// Ctrl-Z and Ctrl-Y in the main loop, run through the whole program.
#include <gtest/gtest.h>

#include <random>

#include "disk/PictureImage.h"
#include "editor/DrawingPage.h"
#include "support/ScriptCheck.h"

namespace ds {
namespace {

using testing::afterStartup;
using testing::ScriptRun;

// The help pages and font 1 on the drive, as the tools expect them.
struct TempDrive : testing::HelpDrive {
    TempDrive() { copyDataFile("DSMF-1.FNT"); }
};

// A picture whose hidden bytes are not 0: loading it is a step of those too.
void writeHiddenBytesPicture(const TempDrive& drive) {
    Canvas c;
    for (int i = 0; i < kCanvasBytes; i += 7) c.bytes[i] = static_cast<std::uint8_t>(i);
    // Runs after the loop above and overwrites what that put in bytes 8000 to 8191, so the whole
    // range holds 0xA5.
    for (int i = 8000; i < 8192; ++i) c.bytes[i] = 0xA5;
    const PictureFileBytes file = pictureFileBytes(c);
    drive.write("HIDDEN.PIC", std::string(file.begin(), file.end()));
}

// What one run leaves behind, gathered so that two runs can be compared field by field.
struct Outcome {
    Canvas drawing;  // without the dot, StatusRow rows blank
    std::string statusRow;
    Point cursor, anchor;
    int step = 0, foreground = 0, beeps = 0;
    std::string pictureName;
    std::array<std::uint16_t, 2> pattern{};
};

// Starts the program afresh and replays the whole key script, so states before and after a key are
// compared by running two scripts, one a prefix of the other. With extras false, Ctrl-Z and Ctrl-Y
// do nothing.
Outcome runKeys(const TempDrive& drive, const std::string& keys, bool extras = true) {
    ScriptRun run(afterStartup(keys), drive.dir());
    run.run(false, extras);
    const EditorState& s = run.state();
    // The dot is taken off at the place where the run last showed it. Otherwise a cursor that had
    // merely moved would look like a changed drawing.
    return Outcome{drawingOf(run.canvas(), s.dotShownAt),
                   run.statusRow(),
                   s.cursor,
                   s.anchor,
                   s.stepSize,
                   s.foregroundColour,
                   static_cast<int>(run.beeps()),
                   s.files.pictureName,
                   {s.patterns.patternImage[0], s.patterns.patternImage[1]}};
}

struct ToolCase {
    const char* name;
    // Kept apart from the tool because the page after the prelude is the one that undo must return
    // to.
    const char* prelude;  // a step of its own before the tool
    const char* tool;
};

// A page with something on it, the anchor and the cursor apart.
constexpr const char* kSetUp = "Alt-S F9 Right*40 Down*20 F10 \"1\" Alt-F Right*30 Down*30 ";

// Each tool script has to count as one step, however many keys it takes. Lettering types AB, moves
// right and types C, and a single Ctrl-Z must remove all three letters. A prelude prepares the
// page where the tool needs it: AndStamp runs after Ctrl-F10, the key that the InvertAll case
// tests.
const ToolCase kTools[] = {
    {"Line", "", "F10 \"1\""},
    {"Box", "", "F4 \"1\""},
    {"Circle", "", "F3 \"1\" Enter Enter Enter"},
    {"Fill", "Ctrl-F10 F4 \"0\" Left*10 Up*5 F9", "F5 \"00\""},
    {"Erase", "", "Alt-E"},
    {"InvertAll", "", "Ctrl-F10"},
    {"InvertBlock", "", "Ctrl-F7 Right*50 Down*20 Ctrl-F8 Ctrl-F9"},
    {"OrStamp", "", "Alt-O"},
    {"XorStamp", "", "Alt-P"},
    {"AndStamp", "Ctrl-F10", "Alt-I"},
    {"Lettering", "", "Alt-T \"1\" Enter \"1\" \"AB\" Right*20 \"C\" Esc"},
    {"DotByDot", "", "Alt-G Alt-D \"1\" PgUp*30 Right*12 Esc"},
    {"LoadPicture", "", "Ctrl-F1 \"Y\" \"HIDDEN/\""},
};

class UndoRedo : public ::testing::TestWithParam<ToolCase> {};

TEST_P(UndoRedo, UndoGivesThePageBeforeAndRedoThePageAfterAndNothingElseChanges) {
    TempDrive drive;
    writeHiddenBytesPicture(drive);
    // The closing space keeps the last key of the prelude apart from the first key of the tool;
    // with an empty prelude it is harmless.
    const std::string setUp = std::string(kSetUp) + GetParam().prelude + " ";
    const std::string tool = GetParam().tool;
    const Outcome before = runKeys(drive, setUp);
    const Outcome after = runKeys(drive, setUp + tool);
    // If the tool changed nothing, before and after would be equal, and the comparisons below
    // could not tell a working undo from one that does nothing.
    ASSERT_NE(before.drawing.bytes, after.drawing.bytes) << "the tool drew nothing";

    const Outcome undone = runKeys(drive, setUp + tool + " Ctrl-Z");
    const Outcome redone = runKeys(drive, setUp + tool + " Ctrl-Z Ctrl-Y");
    EXPECT_EQ(undone.drawing.bytes, before.drawing.bytes);
    EXPECT_EQ(redone.drawing.bytes, after.drawing.bytes);
    // Both runs are compared with the state after the tool, not before it: undo brings back the
    // drawing only. A tool that moved the cursor leaves it moved, and a loaded picture keeps its
    // name.
    for (const Outcome* o : {&undone, &redone}) {
        EXPECT_EQ(o->cursor, after.cursor);
        EXPECT_EQ(o->anchor, after.anchor);
        EXPECT_EQ(o->step, after.step);
        EXPECT_EQ(o->foreground, after.foreground);
        EXPECT_EQ(o->pictureName, after.pictureName);
        EXPECT_EQ(o->pattern, after.pattern);
        // The expected row is built from the run's own cursor and step size, so it must show the
        // plain legend and current coordinates again, whatever the tool had displayed there.
        EXPECT_EQ(o->statusRow,
                  testing::plainRow(testing::kLegendText, testing::coordinatesText(o->cursor.x, o->cursor.y, o->step)));
        // The tool may beep by itself, so the count is compared with that of the tool's run rather
        // than with zero.
        EXPECT_EQ(o->beeps, after.beeps) << "an undo that works does not beep";
    }
    EXPECT_EQ(undone.statusRow, redone.statusRow);
}

// The case names become part of the test names, where the test library accepts only letters,
// digits and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Tools, UndoRedo, ::testing::ValuesIn(kTools),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(UndoRedoKeys, AreNothingWithTheExtrasOff) {
    TempDrive drive;
    const std::string keys = std::string(kSetUp) + "F4 \"1\"";
    const Outcome plain = runKeys(drive, keys, false);
    // The box gives Ctrl-Z something to undo, so an unchanged page shows that the key is ignored.
    // The equal beep count shows that it is ignored silently, unlike an empty undo with the extras
    // on.
    const Outcome pressed = runKeys(drive, keys + " Ctrl-Z Ctrl-Y Ctrl-Z", false);
    EXPECT_EQ(pressed.drawing.bytes, plain.drawing.bytes);
    EXPECT_EQ(pressed.beeps, plain.beeps);
    EXPECT_EQ(pressed.statusRow, plain.statusRow);
}

TEST(UndoRedoKeys, WithNothingToUndoOrRedoBeepOnceAndChangeNothing) {
    TempDrive drive;
    // Moving the cursor is not a step, so after Right*3 the history is still empty.
    const Outcome start = runKeys(drive, "Right*3");
    const Outcome undo = runKeys(drive, "Right*3 Ctrl-Z");
    // The line is a step but nothing has been undone, so there is nothing to redo.
    const Outcome redo = runKeys(drive, "Right*3 F10 \"1\" Ctrl-Y");
    const Outcome line = runKeys(drive, "Right*3 F10 \"1\"");
    EXPECT_EQ(undo.beeps, start.beeps + 1);
    EXPECT_EQ(undo.drawing.bytes, start.drawing.bytes);
    EXPECT_EQ(redo.beeps, line.beeps + 1);
    EXPECT_EQ(redo.drawing.bytes, line.drawing.bytes);
}

TEST(UndoRedoKeys, MovesAndToolsThatDrawNothingAreNoSteps) {
    TempDrive drive;
    // F1 twice, F9, F7, Alt-S, Ctrl-F7 and a cancelled question between the
    // line and Ctrl-Z: it still undoes the line.
    const Outcome blank = runKeys(drive, "Right*5");
    // If one of the keys after the line were recorded as a step, Ctrl-Z would take back that one
    // and the line would stay on the page.
    const Outcome undone =
        runKeys(drive, "Right*5 F10 \"1\" F1 F1 Right*4 F9 F7 \"+\" Esc Alt-S Ctrl-F7 F6 \"N\" Ctrl-Z");
    EXPECT_EQ(undone.drawing.bytes, blank.drawing.bytes);
}

TEST(UndoRedoKeys, ANewStepAfterAnUndoDropsWhatCouldBeRedone) {
    TempDrive drive;
    // The line is undone and a box drawn in its place. Ctrl-Y must then beep once and leave the
    // box, not bring the line back.
    const std::string keys = "Right*9 Down*9 F10 \"1\" Ctrl-Z F4 \"1\"";
    const Outcome box = runKeys(drive, keys);
    const Outcome redone = runKeys(drive, keys + " Ctrl-Y");
    EXPECT_EQ(redone.drawing.bytes, box.drawing.bytes);
    EXPECT_EQ(redone.beeps, box.beeps + 1);
}

// Random tools, undos and redos against a model that keeps every drawing
// whole: after each key the page is the model's.
TEST(UndoRedoKeys, RandomRunsMatchAModelOfWholePages) {
    // The picks 0 to 11 below index this list directly, so its length and the bound of 12 must
    // change together.
    const char* tools[] = {"F10 \"1\"",
                           "F4 \"1\"",
                           "F4 \"0\"",
                           "Ctrl-F10",
                           "Alt-E",
                           "F5 \"11\"",
                           "F3 \"1\" Enter Enter Enter",
                           "Alt-G Right*7 Down*3 Esc",
                           "Right*13",
                           "Down*11",
                           "F9",
                           "Left*29 Up*17"};
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // Fixed seeds give the same key sequences on each run, so a failure can be repeated.
        std::mt19937 random(seed);
        TempDrive drive;
        std::string keys = "Right*100 Down*50 F9 Right*60 Down*40 ";
        // The page after the opening moves is entry 0, the oldest one that undo can reach. The
        // index now marks the entry that should be on the screen.
        std::vector<Canvas> pages{runKeys(drive, keys).drawing};
        std::size_t now = 0;
        for (int i = 0; i < 14; ++i) {
            // Of 16 values, 12 choose a key script, 2 undo and 2 redo.
            const unsigned pick = random() % 16;
            if (pick < 12) {
                keys += std::string(tools[pick]) + " ";
                // The model takes the tool's result from the program itself. It judges the order
                // of steps, not what the tools draw.
                const Canvas drawn = runKeys(drive, keys).drawing;
                // Moves, and tools that leave the page as it was, are no steps, so they must also
                // keep the pages that can still be redone.
                if (drawn.bytes != pages[now].bytes) {
                    // Drops the redo pages before adding the new one. With four pages and now at
                    // 1, two are kept, the new page becomes entry 2 and now moves there.
                    pages.resize(now + 1);
                    pages.push_back(drawn);
                    ++now;
                }
            } else if (pick < 14) {
                keys += "Ctrl-Z ";
                // At the oldest page an undo changes nothing, and likewise a redo at the newest.
                if (now > 0) --now;
            } else {
                keys += "Ctrl-Y ";
                if (now + 1 < pages.size()) ++now;
            }
            // The script is replayed from its start after each addition, so the message holds the
            // full key sequence that leads to a mismatch.
            ASSERT_EQ(runKeys(drive, keys).drawing.bytes, pages[now].bytes) << "seed " << seed << ": " << keys;
        }
    }
}

}  // namespace
}  // namespace ds
