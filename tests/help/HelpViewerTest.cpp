/*
 * Runs the help viewer over page files in temporary drives and checks the text screen it leaves,
 * its paging, its way back to the graphics page and its answer to missing, damaged or failing
 * files. Viewer calls helpViewer directly with queued keys; the ScriptRun tests go through
 * start-up and the main loop. Keys that run out end a run at the wait it has reached, so a test
 * that wants to see a help page leaves off Esc, and one that checks what follows needs more keys
 * or a second run.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "disk/ItemReader.h"
#include "help/HelpViewer.h"
#include "support/RunScript.h"
#include "support/ScriptCheck.h"
#include "support/ToolSession.h"

namespace ds::testing {
namespace {

std::string pageName(int page) { return "DSM-" + std::to_string(page) + ".HLP"; }

// Small pages of our own: title "TITLE n", a second line, one body line and
// the footer "FOOTER n".
void writePages(const TempDrive& drive, int from = 1, int to = 10) {
    // The end mark after the footer is no item, so the footer is still the last one.
    for (int n = from; n <= to; ++n)
        drive.write(pageName(n), "TITLE " + std::to_string(n) + "\r\nSECOND\r\nBODY " + std::to_string(n) +
                                     "\r\nFOOTER " + std::to_string(n) + "\r\n\x1a");
}

// The help viewer called from the editor on a fake host.
struct Viewer {
    ToolSession s;
    TempDrive drive;
    Viewer() { s.machine.fileSystem.setDriveDirectory(drive.dir()); }
    // Shows `page` and plays the keys; stops at the first wait with no key.
    bool show(int page, const std::string& keys) {
        // The keys are queued before the call, since the viewer runs until it is left or asks for
        // a key that is not there.
        for (char c : keys) s.host.key(static_cast<std::uint8_t>(c));
        try {
            helpViewer(s.editor, page);
        } catch (const NoMoreKeys&) {
            // NoMoreKeys unwinds out of the viewer, so the screen and state.help.page stay as they
            // were at that wait and can be checked.
            return false;
        }
        return true;  // left
    }
    // Rows count from 1. The blanks at the left stay, as the tab cases need, and a blank row gives
    // an empty string.
    std::string row(int r) { return trimmed(textRowOf(s.machine.display, r)); }
};

TEST(HelpViewer, PlacesTitleSecondLineBodyAndFooter) {
    Viewer v;
    // The comma left unquoted makes A and B two items on rows 6 and 7, while the quoted one stays
    // whole. The 100 W's fill row 9 and put 20 on row 10, so the next item starts on row 11. The
    // last item goes to row 25, wherever the body ended.
    v.drive.write(pageName(3), "THE TITLE\r\nSECOND LINE\r\nONE\r\nA, B\r\n\"C, QUOTED\"\r\n" + std::string(100, 'W') +
                                   "\r\nAFTER THE LONG ONE\r\nTHE FOOTER");
    EXPECT_FALSE(v.show(3, ""));
    EXPECT_FALSE(v.s.machine.onGraphics());
    const std::pair<int, std::string> rows[] = {{1, "THE TITLE"},
                                                {2, ""},
                                                {3, "SECOND LINE"},
                                                {4, ""},
                                                {5, "ONE"},
                                                {6, "A"},
                                                {7, "B"},
                                                {8, "C, QUOTED"},
                                                {9, std::string(80, 'W')},
                                                {10, std::string(20, 'W')},
                                                {11, "AFTER THE LONG ONE"},
                                                {12, ""},
                                                {24, ""},
                                                {25, "THE FOOTER"}};
    for (const auto& [r, text] : rows) EXPECT_EQ(v.row(r), text) << "row " << r;
    EXPECT_EQ(v.s.machine.display.text.at(1, 1).attr, 0x1E) << "yellow on blue";
    EXPECT_FALSE(v.s.machine.fileSystem.isOpen(1)) << "the page is closed while it is read";
}

// A NUL byte is dropped from an unquoted item only: inside quotes it is
// part of the line and prints as a blank cell.
TEST(HelpViewer, ANulByteInsideQuotesIsShownAsABlank) {
    HelpDrive drive;
    // The length of 27 is given because a plain C string would end at the first NUL. The second
    // item goes to row 3 and the third to row 5.
    drive.write(pageName(1), std::string("TITLE\r\n\"AB\0CD\"\r\nE\0F\r\nFOOTER", 27));
    ScriptRun run(afterStartup("Alt-H"), drive.dir());
    run.run();
    ASSERT_FALSE(run.onGraphics());
    EXPECT_EQ(dumpLine(run.display(), 3), dumpRow("AB CD"));
    EXPECT_EQ(dumpLine(run.display(), 5), dumpRow("EF"));
    EXPECT_EQ(run.textRow(25), "FOOTER");
}

TEST(HelpViewer, AFileOfThreeItemsHasNoBody) {
    Viewer v;
    v.drive.write(pageName(1), "T\r\nS\r\nF");
    v.show(1, "");
    EXPECT_EQ(v.row(1), "T");
    EXPECT_EQ(v.row(3), "S");
    for (int r = 4; r <= 24; ++r) EXPECT_EQ(v.row(r), "") << r;
    EXPECT_EQ(v.row(25), "F");
}

// Items are printed text: control characters inside quotes act as they do
// in any print, and printing the last column of row 24 or 25 scrolls rows
// 1-24 up. Items after the body's last row are read but not shown.
TEST(HelpViewer, ItemsArePrintedTextAndActAsSuch) {
    struct Case {
        std::string name, page;
        std::vector<std::pair<int, std::string>> rows;
        long beeps;
    };
    // Items 5 to 30 are named after the row each would stand on if there were room; 25 to 30 find
    // none.
    const std::string body20 = [] {
        std::string b;
        for (int i = 5; i <= 30; ++i) b += "BODY " + std::to_string(i) + "\r\n";
        return b;
    }();
    // In the footer case, column 80 of row 25 moves SECOND from row 3 to 2 and BODY from 5 to 4,
    // while the footer stays. In the last case the W's printed on row 24 end on 23 and BODY 23 on
    // 22; row 24 stays blank because BODY 25 is read but not printed.
    const Case cases[] = {
        {"a tab goes to the next tab stop",
         "T\r\nS\r\n\"A\tB\"\r\n\"\tC\"\r\nF",
         {{5, "A       B"}, {6, "        C"}},
         0},
        {"a carriage return or a line feed starts a new line",
         "T\r\nS\r\n\"ONE\rTWO\nTHREE\"\r\nNEXT\r\nF",
         {{5, "ONE"}, {6, "TWO"}, {7, "THREE"}, {8, "NEXT"}},
         0},
        {"Ctrl-G beeps", "T\r\nS\r\n\"BELL\x07\"\r\nF", {{5, "BELL"}}, 1},
        {"Ctrl-L clears the screen",
         "TITLE\r\n\"SECOND\x0c"
         "AFTER\"\r\nBODY\r\nF",
         {{1, "AFTER"}, {3, ""}, {5, "BODY"}, {25, "F"}},
         0},
        {"a footer of 80 characters scrolls rows 1-24 up",
         "TITLE\r\nSECOND\r\nBODY\r\n" + std::string(80, 'F'),
         {{1, ""}, {2, "SECOND"}, {4, "BODY"}, {25, std::string(80, 'F')}},
         0},
        {"a title of 80 characters goes on to row 2",
         std::string(80, 'T') + "X\r\nSECOND\r\nF",
         {{1, std::string(80, 'T')}, {2, "X"}, {3, "SECOND"}},
         0},
        {"a body past row 24 is read but not shown",
         "TITLE\r\nSECOND\r\n" + body20 + "F",
         {{1, "TITLE"}, {5, "BODY 5"}, {24, "BODY 24"}, {25, "F"}},
         0},
        {"a body item filling row 24 scrolls, and no item follows it",
         "TITLE\r\nSECOND\r\n" + body20.substr(0, body20.find("BODY 24")) + std::string(80, 'W') + "\r\nBODY 25\r\nF",
         {{1, ""}, {2, "SECOND"}, {22, "BODY 23"}, {23, std::string(80, 'W')}, {24, ""}, {25, "F"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewer v;
        v.drive.write(pageName(2), c.page);
        const long before = v.s.machine.speaker.beepCount;
        EXPECT_FALSE(v.show(2, ""));
        EXPECT_FALSE(v.s.machine.onGraphics());
        for (const auto& [r, text] : c.rows) EXPECT_EQ(v.row(r), text) << "row " << r;
        EXPECT_EQ(v.s.machine.speaker.beepCount - before, c.beeps);
        EXPECT_FALSE(v.s.machine.fileSystem.isOpen(1));
    }
}

TEST(HelpViewer, MinusAndPlusPageRoundTheTen) {
    struct Case {
        int from;
        const char* keys;
        int page;
    };
    // Page 1 goes back to 10, and 10 goes on to 1. From 4 the keys give 5, 6, 5 and 6, and keys
    // with no meaning here leave page 2 standing.
    for (Case c : {Case{1, "-", 10}, Case{10, "+", 1}, Case{4, "++-+", 6}, Case{2, "x\r ", 2}}) {
        SCOPED_TRACE(c.keys);
        Viewer v;
        writePages(v.drive);
        v.show(c.from, c.keys);
        EXPECT_EQ(v.s.editor.state.help.page, c.page);
        EXPECT_EQ(v.row(1), "TITLE " + std::to_string(c.page));
        EXPECT_EQ(v.row(25), "FOOTER " + std::to_string(c.page));
        EXPECT_EQ(v.row(7), "") << "the page before was cleared";
    }
}

TEST(HelpViewer, EscGivesBackTheGraphicsPageExactly) {
    Viewer v;
    writePages(v.drive);
    auto& s = v.s;
    // The cursor is moved, something is drawn and the colour is changed first, so that a return to
    // a blank page would fail the checks below.
    s.press(scan::Right, 3).press(scan::F9).press(scan::Right, 40).press(scan::Down, 30).press(scan::F10).type("1");
    s.press(scan::AltC, 2);
    s.run();
    s.canvas().bytes[8100] = 0xFF;  // a byte of the gap, never displayed
    s.canvas().bytes[16300] = 0x0F;
    // The copy is taken with the gap bytes set and then has them zeroed, as the visit does not
    // keep them: 0xFF at 8100 comes back as 0.
    Canvas before = s.canvas();
    before.bytes[8100] = before.bytes[16300] = 0;
    const auto chars = s.machine.display.graphicsChars;
    const int colour = s.machine.display.colourSelect;

    ASSERT_TRUE(v.show(1, "+\x1b"));
    EXPECT_TRUE(s.machine.onGraphics());
    EXPECT_EQ(s.canvas().bytes, before.bytes) << "drawing, StatusRow and dot; gaps zero";
    EXPECT_EQ(s.machine.display.graphicsChars, chars);
    EXPECT_EQ(s.machine.display.colourSelect, colour);
    EXPECT_EQ(colour, 2);
    EXPECT_EQ(s.editor.state.help.page, 2) << "left at the last page shown";
}

TEST(HelpViewer, AltHInTheMainLoopShowsPageOneAndComesBack) {
    HelpDrive drive;
    ScriptRun shown(afterStartup("Right*5 Alt-H"), drive.dir());
    shown.run();
    EXPECT_EQ(shown.textRow(1), "DOTSMITH HELP  -  PAGE 1 OF 10  -  THE MAIN KEYS");
    // A second run is needed, as the first stops inside help. The last Right takes the cursor from
    // 5 to 6, so the main loop has its keys and its place back.
    ScriptRun back(afterStartup("Right*5 Alt-H \"+\" Esc Right"), drive.dir());
    back.run();
    ASSERT_TRUE(back.onGraphics());
    EXPECT_EQ(back.state().cursor, (Point{6, 0}));
    EXPECT_EQ(back.statusRow().substr(65, 13), "X  6 Y  0 | 1");
    EXPECT_EQ(back.state().help.page, 2);
}

TEST(HelpViewer, PagingToAMissingPageReportsItAndLeaves) {
    Viewer v;
    writePages(v.drive, 1, 2);
    // Minus on page 1 goes to 10, which is not there. The page number is already 10 when the
    // message comes, and stays so.
    EXPECT_FALSE(v.show(1, "-"));
    EXPECT_EQ(v.row(12), "HELP FILE NOT FOUND!");
    EXPECT_EQ(v.row(14), "HELP FILES MUST BE ON DEFAULT DRIVE!!");
    EXPECT_EQ(v.row(18), "PRESS ANY KEY TO RESUME");
    EXPECT_EQ(v.s.editor.state.help.page, 10);

    Viewer left;
    writePages(left.drive, 1, 2);
    // The key that ends the message also leaves help; it does not go back to page 1.
    EXPECT_TRUE(left.show(1, "-z"));
    EXPECT_TRUE(left.s.machine.onGraphics());
}

TEST(HelpViewer, ADeviceErrorIsShownOnRow25AndTheOpenIsTriedAgain) {
    struct Case {
        int hostError;
        const char* message;
    };
    for (Case c :
         {Case{ENOMEDIUM, "DISK NOT READY!!"}, Case{ENOSPC, "DISK FULL!!"}, Case{ENOTDIR, "PATH NOT FOUND!!"}}) {
        SCOPED_TRACE(c.message);
        Viewer v;
        writePages(v.drive);
        // The first open fails. Its message stands on row 25, and at least kMessagePauseMs pass
        // before the question on row 18 waits for a key.
        v.s.machine.fileSystem.faults().failAt(HostOperation::Open, 1, c.hostError);
        const double t = v.s.host.nowMs();
        EXPECT_FALSE(v.show(3, ""));
        EXPECT_GE(v.s.host.nowMs() - t, kMessagePauseMs);
        EXPECT_EQ(v.row(25), c.message);
        EXPECT_EQ(v.row(18), "PRESS ANY KEY TO TRY AGAIN   Esc > LEAVE HELP");
        // A key: the open is tried again and succeeds.
        v.s.type(" ");
        try {
            // The earlier call was unwound, so this is a new one. The failure is used up and the
            // page opens at once; the blank changes nothing and the next wait throws.
            helpViewer(v.s.editor, 3);
        } catch (const NoMoreKeys&) {
        }
        EXPECT_EQ(v.row(1), "TITLE 3");
        EXPECT_EQ(v.row(18), "");
    }
}

// A drive that stays unready leaves the choice to the user.
TEST(HelpViewer, ALastingDeviceErrorCanBeLeftWithEsc) {
    Viewer v;
    writePages(v.drive);
    // A thousand failures outlast the three opens made here: the first and one for each blank.
    v.s.machine.fileSystem.faults().failAt(HostOperation::Open, 1, ENOMEDIUM, 1000);
    EXPECT_TRUE(v.show(1, "  \x1b"));
    EXPECT_TRUE(v.s.machine.onGraphics());
    EXPECT_EQ(v.s.statusRow().substr(0, 22), statusLegendText());
}

// Deliberately, after a device error at the open the viewer asks before it
// tries again: retrying at once would never end on a drive that stays
// unready. Any key tries again, Esc leaves help.
TEST(HelpViewer, DeliberatelyADeviceErrorAtTheOpenAsksBeforeTryingAgain) {
    struct Case {
        const char* name;
        int failures;      // of the open after start-up's
        std::string keys;  // after Alt-H
        bool onGraphics;
        std::string row18, row25;
    } cases[] = {
        {"the question", 1, "", false, "PRESS ANY KEY TO TRY AGAIN   Esc > LEAVE HELP", "DISK NOT READY!!"},
        {"a key, and the open succeeds", 1, "Space", false, "", "FOOTER 1"},
        {"a drive that stays unready asks again", 100, "Space Space", false,
         "PRESS ANY KEY TO TRY AGAIN   Esc > LEAVE HELP", "DISK NOT READY!!"},
        {"Esc leaves help", 100, "Space Esc", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;
        writePages(drive);
        ScriptRun run(afterStartup("Right*5 Alt-H " + c.keys), drive.dir());
        // Open 1 is the help page at start-up, so the failures begin with Alt-H. With one failure,
        // Space makes the third open, which succeeds; with 100, each try in these scripts fails.
        run.files().faults().failAt(HostOperation::Open, 2, ENOMEDIUM, c.failures);
        EXPECT_FALSE(run.run());
        ASSERT_EQ(run.onGraphics(), c.onGraphics);
        if (c.onGraphics) {
            EXPECT_EQ(run.statusRow().substr(0, 22), statusLegendText());
            EXPECT_EQ(run.state().cursor, (Point{5, 0}));
            continue;
        }
        EXPECT_EQ(run.textRow(18), c.row18);
        EXPECT_EQ(run.textRow(25), c.row25);
    }
}

TEST(HelpViewer, AReadErrorHalfWayIsRetriedLikeAnOpenError) {
    Viewer v;
    writePages(v.drive);
    v.s.machine.fileSystem.faults().failAt(HostOperation::Read, 1, ENOMEDIUM);
    // The first read after a good open fails. The blank answers the question, and the page is then
    // shown whole from its title on, not from where the reading broke off.
    EXPECT_FALSE(v.show(5, " "));
    EXPECT_EQ(v.row(1), "TITLE 5");
    EXPECT_EQ(v.row(25), "FOOTER 5");
    EXPECT_FALSE(v.s.machine.fileSystem.isOpen(1));
}

// A page that cannot be read as one is reported like a missing page, and
// the program goes on where it was: here in the dot-by-dot mode, whose help
// is page 7, with the drawing kept.
TEST(HelpViewer, ADamagedPageIsReportedAsMissingAndTheProgramGoesOn) {
    struct Case {
        std::string name, page;
    };
    // A page needs three items: title, second line and footer. The NULs of the last case are
    // dropped from its unquoted third item, which would leave a page of three, so what rules it
    // out is its length, 16 bytes over kMaxTextFileBytes.
    const Case cases[] = {
        {"empty", ""},
        {"one item", "ONLY ONE"},
        {"two items", "ONLY\r\nTWO\r\n\x1a"},
        {"longer than any page", "TITLE\r\nSECOND\r\n" + std::string(kMaxTextFileBytes, '\0') + "F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpDrive drive;
        // The damaged page takes the place of one of the ten on the drive, so the count of entries
        // checked below stays ten.
        drive.write(pageName(7), c.page);
        const std::string toHelp = "Right*20 Down*10 F10 \"1\" Alt-G Alt-H";
        ScriptRun shown(afterStartup(toHelp), drive.dir());
        EXPECT_FALSE(shown.run());
        ASSERT_FALSE(shown.onGraphics());
        // Row 1 is blank even where a title could be read, so nothing of the page is left beside
        // the message.
        EXPECT_EQ(shown.textRow(1), "");
        EXPECT_EQ(shown.textRow(12), "HELP FILE NOT FOUND!");
        EXPECT_EQ(shown.textRow(14), "HELP FILES MUST BE ON DEFAULT DRIVE!!");
        EXPECT_EQ(shown.textRow(18), "PRESS ANY KEY TO RESUME");
        EXPECT_FALSE(shown.files().isOpen(1));

        ScriptRun goesOn(afterStartup(toHelp + " Space Right*2"), drive.dir());
        EXPECT_FALSE(goesOn.run());
        ASSERT_TRUE(goesOn.onGraphics());
        EXPECT_EQ(goesOn.state().cursor, (Point{22, 10}));
        EXPECT_TRUE(goesOn.drawing().pixel(10, 5)) << "the line drawn before the help visit";
        EXPECT_FALSE(goesOn.drawing().pixel(20, 10)) << "the mode's trail, in colour 0, took its end";
        EXPECT_EQ(goesOn.statusRow().substr(0, 18), "DOT x DOT GRAPHICS");
        EXPECT_EQ(drive.entries().size(), 10u) << "no rescue picture, nothing written";
    }
}

// An open that fails with neither a missing file nor a device error (a
// media error, no file handle left) is told like an unreadable page: the
// program goes on where it was.
TEST(HelpViewer, AnOpenThatFailsOtherwiseIsReportedLikeADamagedPage) {
    for (int hostError : {EIO, EMFILE}) {
        SCOPED_TRACE(hostError);
        HelpDrive drive;
        const std::string toHelp = "Right*20 Down*10 F10 \"1\" Alt-H";
        // Each ScriptRun counts its own opens, so the fault is set on each before it runs.
        auto failSecondOpen = [](ScriptRun& run, int error) {
            run.files().faults().failAt(HostOperation::Open, 2, error);  // the first is start-up's page
        };
        ScriptRun shown(afterStartup(toHelp), drive.dir());
        failSecondOpen(shown, hostError);
        EXPECT_FALSE(shown.run());
        ASSERT_FALSE(shown.onGraphics());
        EXPECT_EQ(shown.textRow(12), "HELP FILE NOT FOUND!");
        EXPECT_EQ(shown.textRow(14), "HELP FILES MUST BE ON DEFAULT DRIVE!!");
        EXPECT_EQ(shown.textRow(18), "PRESS ANY KEY TO RESUME");
        // One failure given means the fault was met, so the message comes from it and not from a
        // page that is missing.
        EXPECT_EQ(shown.files().faults().failuresGiven(), 1);

        ScriptRun goesOn(afterStartup(toHelp + " Space Right*2"), drive.dir());
        failSecondOpen(goesOn, hostError);
        EXPECT_FALSE(goesOn.run());
        ASSERT_TRUE(goesOn.onGraphics());
        EXPECT_EQ(goesOn.state().cursor, (Point{22, 10}));
        EXPECT_TRUE(goesOn.drawing().pixel(10, 5)) << "the line drawn before the help visit";
        EXPECT_EQ(goesOn.statusRow().substr(0, 22), statusLegendText());
        EXPECT_EQ(drive.entries().size(), 10u) << "no rescue picture, nothing written";
    }
}

// The help page shown at start-up: a damaged one must not end every start.
TEST(HelpViewer, ADamagedFirstPageStillLetsTheProgramStart) {
    HelpDrive drive;
    drive.write(pageName(1), "");
    ScriptRun r(afterStartup("Right"), drive.dir());
    EXPECT_FALSE(r.run());
    ASSERT_TRUE(r.onGraphics());
    // Right came after the start-up keys, so a cursor at 1,0 means the main loop was reached and
    // took it.
    EXPECT_EQ(r.state().cursor, (Point{1, 0}));
    EXPECT_EQ(r.statusRow().substr(0, 22), statusLegendText());
    EXPECT_EQ(drive.entries().size(), 10u);
}

}  // namespace
}  // namespace ds::testing
