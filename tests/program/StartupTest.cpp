/*
 * Takes the program from its title screen to the main loop and checks the screen and the editor
 * state at each stop. A test hands ScriptRun a script of keys; run() plays it and returns true if
 * the program ended, false if it was left waiting for another key. The stops come in a fixed
 * order: title, adapter check, file name dialog, help page 1, graphics. How many keys a script
 * holds decides where it stops, so another question in the dialog would shift the keys of the
 * tests that go past it.
 */
#include <gtest/gtest.h>

#include <string>

#include "disk/PictureImage.h"
#include "program/Startup.h"
#include "support/ReplayRun.h"
#include "support/RunScript.h"

namespace ds::testing {
namespace {

// The blanks at both ends count, since a typed name or answer follows directly on the text.
// textRow drops trailing blanks, so a prompt with nothing after it is compared through trimmed().
constexpr const char* kLoadPrompt = "      ENTER FILE NAME NO EXTENTION :<ENTER = DEFAULT.PIC> ";
constexpr const char* kLoadQuestion = "DO YOU WANT TO LOAD A DRAWING NOW? <Y/N> [ENTER = Y] ";
constexpr const char* kSaveQuestion = "            FOR SAVING THE DRAWING <Y/N>: [ENTER = N] ";
constexpr const char* kLastLine = "<Esc> RE-DO  \x11\xC4\xD9 TO CONTINUE  <X> EXIT";
// A text attribute holds the background in its high four bits and the foreground in the low four:
// 1 is blue, 14 is yellow.
constexpr std::uint8_t kYellowOnBlue = 0x1E;

TEST(TitleScreen, ShowsTheFixedRowsAndANoticeBlockThatFits) {
    HelpDrive drive;
    ScriptRun r("", drive.dir());
    r.run();
    ASSERT_FALSE(r.onGraphics());
    const std::string rule = "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
    const std::string shortRule = std::string(15, ' ') + std::string(42, '-');
    EXPECT_EQ(rule.size(), 67u);
    EXPECT_EQ(r.textRow(1), rule);
    EXPECT_EQ(r.textRow(2), "                     DOTSMITH Version 3.0  July 84");
    for (int row : {4, 7, 11, 16}) EXPECT_EQ(r.textRow(row), shortRule) << row;
    EXPECT_EQ(r.textRow(17), "          Requirements:  IBM-PC/XT  128K FREE RAM");
    EXPECT_EQ(r.textRow(19), "                         Help Files: DSM-1.HLP/DSM-10.HLP <ON DEFAULT DRIVE>");
    EXPECT_EQ(r.textRow(22), "                         GRAPHIC SCREEN DUMP SOFTWARE LOADED");
    EXPECT_EQ(r.textRow(23), rule);
    EXPECT_EQ(r.textRow(24), "          PRESS  ANY  KEY  TO  CONTINUE");
    EXPECT_EQ(r.display().printRow, 24) << "no line end after the last row";
    // The wording of the notice rows is left open: each must hold some text and be no wider than
    // the rule of 67 characters.
    for (int row : {3, 5, 6, 8, 9, 10, 12, 13, 14, 15}) {
        EXPECT_FALSE(r.textRow(row).empty()) << row;
        EXPECT_LE(r.textRow(row).size(), 67u) << row;
    }
}

TEST(AdapterCheck, AMonochromeDisplayIsRefusedAfterTheTitle) {
    HelpDrive drive;
    // Space answers the title. The script is then used up at the refusal's own wait, so run()
    // returns false with the message still on screen; the second script adds the key that ends the
    // program.
    ScriptRun waiting("Space", drive.dir());
    EXPECT_FALSE(waiting.run(true));
    EXPECT_EQ(waiting.textRow(12), std::string(16, ' ') + "This Program Requires the COLOR GRAPHICS CARD!");
    EXPECT_EQ(waiting.textRow(15), std::string(23, ' ') + "PRESS ANY KEY TO RETURN TO SYSTEM");
    // Rows and columns count from 1, so after 16 blanks the first letter of the message is in
    // column 17.
    EXPECT_EQ(waiting.display().text.at(12, 17).attr, kYellowOnBlue);
    EXPECT_EQ(waiting.display().text.border, 0);

    ScriptRun ended("Space Enter", drive.dir());
    EXPECT_TRUE(ended.run(true));
    EXPECT_EQ(ended.textRow(12), "");
    EXPECT_FALSE(ended.machine().keyboard.capsLock) << "the keyboard modes were not touched";

    ScriptRun colour("Space", drive.dir());
    colour.run(false);
    EXPECT_EQ(colour.textRow(5), "FILE NAME TO LOAD/SAVE DRAWING.");
    EXPECT_TRUE(colour.machine().keyboard.capsLock);
}

// Both replays use the same keys file and differ only in the option, so the different screens can
// come from nothing else.
TEST(AdapterCheck, TheReplaysMonochromeOptionReachesTheCheck) {
    ReplayDir dir;
    dir.write("keys.txt", "Space\n");
    std::string err;
    ASSERT_EQ(dir.run("--keys keys.txt --monochrome --text t.txt", &err), 0) << err;
    EXPECT_NE(dir.text("t.txt").find("This Program Requires the COLOR GRAPHICS CARD!"), std::string::npos);
    ASSERT_EQ(dir.run("--keys keys.txt --text t.txt", &err), 0) << err;
    EXPECT_NE(dir.text("t.txt").find("FILE NAME TO LOAD/SAVE DRAWING."), std::string::npos);
}

// Runs the dialog with the given answers and stops at the next wait.
struct Dialog {
    // The drive is declared before the run that works in its directory, so it is also destroyed
    // after it. The run is held by pointer because it is made only once the picture file has been
    // written.
    HelpDrive drive;
    std::unique_ptr<ScriptRun> r;
    bool ended = false;
    explicit Dialog(const std::string& answers, const std::string& picture = "") {
        if (!picture.empty()) drive.write("DEFAULT.PIC", picture);
        r = std::make_unique<ScriptRun>("Space " + answers, drive.dir());
        ended = r->run();
    }
};

TEST(StartupDialog, EnterTakesTheDefaultNameAndShowsIt) {
    Dialog d("Enter");
    EXPECT_EQ(d.r->textRow(5), "FILE NAME TO LOAD/SAVE DRAWING.");
    EXPECT_EQ(d.r->textRow(6), std::string(kLoadPrompt) + "DEFAULT");
    EXPECT_EQ(d.r->state().files.startupName, "DEFAULT.PIC");
    EXPECT_EQ(d.r->textRow(8), trimmed(kLoadQuestion));
    EXPECT_EQ(d.r->display().text.at(5, 1).attr, kYellowOnBlue);
    EXPECT_EQ(d.r->display().text.border, 1);
}

// The dot in the typed name does not count as an extension: pic.x becomes pic.x.PIC, with its
// small letters kept. Enter at the save question then takes the same name for saving.
TEST(StartupDialog, TypedNamesGetTheExtensionAsTheyAre) {
    Dialog d("\"pic.x\" Enter \"N\" Enter");
    EXPECT_EQ(d.r->textRow(6), std::string(kLoadPrompt) + "pic.x");
    EXPECT_EQ(d.r->state().files.startupName, "pic.x.PIC");
    EXPECT_EQ(d.r->state().files.pictureName, "pic.x.PIC");
}

TEST(StartupDialog, TheLoadAnswerIsShownAndOnlyYLoads) {
    Canvas page;
    page.setPixel(100, 50, true);
    const PictureFileBytes file = pictureFileBytes(page);
    const std::string picture(file.begin(), file.end());
    struct Case {
        const char* key;
        std::string shown;
        bool loads;
    };
    // Enter stands for Y and is shown as Y. Any other key is shown as typed, and those tried here
    // besides Y and y, Esc among them, start without the picture.
    const Case cases[] = {{"Enter", "Y", true},  {"\"Y\"", "Y", true},   {"\"y\"", "y", true}, {"\"N\"", "N", false},
                          {"\"n\"", "n", false}, {"Esc", "\x1b", false}, {"\"Q\"", "Q", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case runs twice. The first run stops right after the answer, while the text screen
        // still shows it. The second goes on with Enter for the save question, Enter for the last
        // line and Esc for the help page, to see whether pixel (100, 50) was loaded.
        Dialog shown(std::string("Enter ") + c.key, picture);
        EXPECT_EQ(shown.r->textRow(8), kLoadQuestion + c.shown);
        Dialog started(std::string("Enter ") + c.key + " Enter Enter Esc", picture);
        ASSERT_TRUE(started.r->onGraphics());
        EXPECT_EQ(started.r->drawing().pixel(100, 50), c.loads);
    }
}

// The answer is echoed as printed text: a control key acts as it does in
// any print, at either question. Tab moves on over blank cells, Ctrl-G
// beeps, Ctrl-L clears the screen; none of them draws its glyph.
TEST(StartupDialog, AControlKeyAnsweredActsAsPrintedText) {
    struct Case {
        std::string name, keys;
        int questionRow;
        bool cleared;
    };
    const Case cases[] = {
        {"Tab at the load question", "Enter Tab", 8, false},
        {"Tab at the save question", "Enter \"N\" Tab", 13, false},
        {"Ctrl-G at the load question", "Enter Ctrl-G", 8, false},
        {"Ctrl-G at the save question", "Enter \"N\" Ctrl-G", 13, false},
        {"Ctrl-L at the load question", "Enter Ctrl-L", 8, true},
        {"Ctrl-L at the save question", "Enter \"N\" Ctrl-L", 13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog d(c.keys);
        const std::string question = trimmed(c.questionRow == 8 ? kLoadQuestion : kSaveQuestion);
        EXPECT_EQ(d.r->textRow(c.questionRow), c.cleared ? "" : question);
        // Row 5 holds the dialog's heading, so it is empty just when the key cleared the screen.
        EXPECT_EQ(d.r->textRow(5).empty(), c.cleared);
        // The dialog goes on: the next question, or the prompt for a second name.
        EXPECT_FALSE(d.r->textRow(c.questionRow == 8 ? 13 : 14).empty());
    }
    // The two runs differ only in the key answered, so the beeps common to both cancel out.
    Dialog bell("Enter Ctrl-G"), letter("Enter \"Q\"");
    EXPECT_EQ(bell.r->beeps() - letter.r->beeps(), 1) << "one beep more than a letter";
}

TEST(StartupDialog, TheSaveNameIsTheLoadNameUnlessAnotherIsTyped) {
    struct Case {
        const char* keys;
        std::string shown, pictureName;
        int secondRow;  // row 14 holds the second prompt, or is empty
    };
    // Here Esc counts as a yes, unlike at the load question: it leads to the second prompt. An
    // empty second name does not fall back to DEFAULT or to the load name; it gives just the
    // extension, ".PIC".
    const Case cases[] = {
        {"Enter", "N", "DEFAULT.PIC", 0},
        {"\"n\"", "n", "DEFAULT.PIC", 0},
        {"\"Y\" \"OTHER\" Enter", "Y", "OTHER.PIC", 14},
        {"Esc \"OTHER\" Enter", "\x1b", "OTHER.PIC", 14},
        {"\"Y\" Enter", "Y", ".PIC", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Dialog d(std::string("Enter \"N\" ") + c.keys);
        EXPECT_EQ(d.r->textRow(12), "DO YOU WANT TO ENTER A DIFFERENT NAME");
        EXPECT_EQ(d.r->textRow(13), kSaveQuestion + c.shown);
        EXPECT_EQ(d.r->state().files.pictureName, c.pictureName);
        EXPECT_EQ(d.r->textRow(14).empty(), c.secondRow == 0);
        EXPECT_EQ(d.r->textRow(25), std::string(19, ' ') + kLastLine);
    }
}

TEST(StartupDialog, TheLastLineRedoesExitsOrGoesOn) {
    // These answers lead up to the last line, where the next key decides: Esc starts the dialog
    // again, x ends the program, and Right stands for a key with no meaning of its own, which goes
    // on.
    const std::string answers = "\"FIRST\" Enter \"N\" Enter ";
    Dialog redo(answers + "Esc");
    EXPECT_FALSE(redo.ended);
    EXPECT_EQ(redo.r->textRow(5), "FILE NAME TO LOAD/SAVE DRAWING.");
    EXPECT_EQ(redo.r->textRow(6), trimmed(kLoadPrompt)) << "the screen was cleared, the name asked again";
    EXPECT_EQ(redo.r->textRow(8), "");

    Dialog exitNow(answers + "\"x\"");
    EXPECT_TRUE(exitNow.ended);
    EXPECT_FALSE(exitNow.r->onGraphics());
    EXPECT_EQ(exitNow.r->textRow(5), "");
    EXPECT_EQ(exitNow.r->display().text.at(1, 1).attr, kYellowOnBlue) << "the screen stays blue";

    Dialog goOn(answers + "Right");
    EXPECT_FALSE(goOn.ended);
    EXPECT_FALSE(goOn.r->onGraphics()) << "help page 1 is shown";
    EXPECT_EQ(goOn.r->state().files.pictureName, "FIRST.PIC");
}

TEST(Startup, EndsInTheMainLoopWithTheStartValues) {
    HelpDrive drive;
    // Cutting the script at its last Esc leaves out the key that closes the help page, so this run
    // stops there.
    ScriptRun atHelp(std::string(kStartupKeys).substr(0, std::string(kStartupKeys).rfind("Esc")), drive.dir());
    atHelp.run();
    ASSERT_FALSE(atHelp.onGraphics());
    EXPECT_EQ(atHelp.textRow(1), "DOTSMITH HELP  -  PAGE 1 OF 10  -  THE MAIN KEYS");

    ScriptRun r(kStartupKeys, drive.dir());
    EXPECT_FALSE(r.run());
    ASSERT_TRUE(r.onGraphics());
    // The row fills all 80 columns: 22 for the legend, 43 blanks and 15 for the coordinates and
    // step.
    EXPECT_EQ(r.statusRow(), statusLegendText() + std::string(43, ' ') + "X  0 Y  0 | 1  ");
    EXPECT_TRUE(r.canvas().pixel(0, 0)) << "the dot at (0, 0)";
    Canvas blank = r.canvas();
    // Inverting the dot's pixel takes it away again, so the rest of the drawing can be required to
    // be blank. Lines from 192 down belong to the status row and are left out.
    blank.invertPixel(0, 0);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) ASSERT_FALSE(blank.pixel(x, y)) << x << "," << y;
    const EditorState& s = r.state();
    EXPECT_EQ(s.cursor, (Point{0, 0}));
    EXPECT_EQ(s.anchor, (Point{0, 0}));
    EXPECT_EQ(s.stepSize, 1);
    EXPECT_EQ(s.foregroundColour, 15);
    EXPECT_EQ(r.display().colourSelect, 15);
    EXPECT_EQ(s.help.page, 1);
    EXPECT_FALSE(s.lettering.letteringActive);
    EXPECT_EQ(s.lettering.letterColour, 0);
    EXPECT_EQ(s.tools.dotColour, 0);
    for (const auto& f : r.display().functionKeyStrings) EXPECT_EQ(f, "");
}

TEST(Startup, AFailedLoadBringsTheDialogBackInTextMode) {
    HelpDrive drive;
    // The length 9 is passed because the bytes include zeros, which would otherwise end the string
    // early. Nine bytes are far fewer than a picture file has, so this file is found but its load
    // fails, while MISSING is not found at all.
    drive.write("SHORT.PIC", std::string("\xFD\x00\xB8\x00\x00\x00\x40\x01\x02", 9));
    for (const char* name : {"MISSING", "SHORT"}) {
        SCOPED_TRACE(name);
        // After the name, the Enters answer yes to loading, no to another save name, and go on at
        // the last line. Only then is the picture read, so the failure comes after the dialog is
        // complete.
        ScriptRun r(std::string("Space \"") + name + "\" Enter Enter Enter Enter", drive.dir());
        EXPECT_FALSE(r.run());
        ASSERT_FALSE(r.onGraphics());
        EXPECT_EQ(r.textRow(5), "FILE NAME TO LOAD/SAVE DRAWING.");
        EXPECT_EQ(r.textRow(6), trimmed(kLoadPrompt));
        EXPECT_EQ(r.display().text.at(5, 1).attr, kYellowOnBlue);
        EXPECT_EQ(r.display().text.border, 1);
    }
    // Answered again, the dialog starts the editor.
    ScriptRun r("Space \"MISSING\" Enter Enter Enter Enter " + std::string(kStartupKeys).substr(6), drive.dir());
    // The script goes on with kStartupKeys less its first six characters, the "Space " for the
    // title, because a failed load returns to the dialog and not to the title.
    r.run();
    EXPECT_TRUE(r.onGraphics());
}

TEST(Startup, AMissingHelpPageIsReportedAndTheMainLoopStarts) {
    TempDrive drive;  // no help pages
    ScriptRun shown("Space Enter \"N\" Enter Enter", drive.dir());
    shown.run();
    EXPECT_EQ(shown.textRow(12), "HELP FILE NOT FOUND!");
    EXPECT_EQ(shown.textRow(14), "HELP FILES MUST BE ON DEFAULT DRIVE!!");
    EXPECT_EQ(shown.textRow(18), "PRESS ANY KEY TO RESUME");

    // The usual start-up keys still fit without help pages: the key that would close page 1
    // answers the message instead. The cursor at (1, 0) shows that Right reached the main loop.
    ScriptRun r(afterStartup("Right"), drive.dir());
    r.run();
    ASSERT_TRUE(r.onGraphics());
    EXPECT_EQ(r.state().cursor, (Point{1, 0}));
    EXPECT_EQ(r.statusRow().substr(0, 22), statusLegendText());
}

}  // namespace
}  // namespace ds::testing
