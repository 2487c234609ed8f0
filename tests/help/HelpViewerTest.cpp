#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "disk/PictureImage.h"
#include "help/HelpViewer.h"
#include "support/PictureFileImage.h"
#include "support/RunScript.h"
#include "support/ToolSession.h"

namespace ds::testing {
namespace {

std::string pageName(int page) { return "DSM-" + std::to_string(page) + ".HLP"; }

// Small pages of our own: title "TITLE n", a second line, one body line and
// the footer "FOOTER n".
void writePages(const TempDrive& drive, int from = 1, int to = 10) {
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
        for (char c : keys) s.host.key(static_cast<std::uint8_t>(c));
        s.editor.state.files.helpPage = page;
        try {
            helpViewer(s.editor);
        } catch (const NoMoreKeys&) {
            return false;
        }
        return true;  // left
    }
    std::string row(int r) { return trimmed(textRowOf(s.machine.display, r)); }
};

TEST(HelpViewer, PlacesTitleSecondLineBodyAndFooter) {
    Viewer v;
    v.drive.write(pageName(3),
                  "THE TITLE\r\nSECOND LINE\r\nONE\r\nA, B\r\n\"C, QUOTED\"\r\n" + std::string(100, 'W') +
                      "\r\nAFTER THE LONG ONE\r\nTHE FOOTER");
    EXPECT_FALSE(v.show(3, ""));
    EXPECT_FALSE(v.s.machine.onGraphics());
    const std::pair<int, std::string> rows[] = {
        {1, "THE TITLE"}, {2, ""}, {3, "SECOND LINE"}, {4, ""}, {5, "ONE"}, {6, "A"}, {7, "B"},
        {8, "C, QUOTED"}, {9, std::string(80, 'W')}, {10, std::string(20, 'W')}, {11, "AFTER THE LONG ONE"},
        {12, ""}, {24, ""}, {25, "THE FOOTER"}};
    for (const auto& [r, text] : rows) EXPECT_EQ(v.row(r), text) << "row " << r;
    EXPECT_EQ(v.s.machine.display.text.at(1, 1).attr, 0x1E) << "yellow on blue";
    EXPECT_FALSE(v.s.machine.fileSystem.isOpen(1)) << "the page is closed while it is read";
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

// A damaged page can neither scroll the screen nor clear it: a body past
// row 24, a full-width footer, control characters inside quotes.
TEST(HelpViewer, AnOverfullOrOddPageStaysInItsRows) {
    Viewer v;
    std::string page = "TITLE\r\n\"SECOND\x0c\r\nSTILL SECOND\"\r\n";
    for (int i = 5; i <= 30; ++i) page += "BODY " + std::to_string(i) + "\r\n";
    page += std::string(85, 'F');
    v.drive.write(pageName(2), page);
    v.show(2, "");
    EXPECT_EQ(v.row(1), "TITLE");
    EXPECT_EQ(v.row(3).substr(0, 6), "SECOND");
    EXPECT_EQ(v.row(5), "BODY 5");
    EXPECT_EQ(v.row(24), "BODY 24");
    EXPECT_EQ(v.row(25), std::string(79, 'F'));
}

TEST(HelpViewer, MinusAndPlusPageRoundTheTen) {
    struct Case {
        int from;
        const char* keys;
        int page;
    };
    for (Case c : {Case{1, "-", 10}, Case{10, "+", 1}, Case{4, "++-+", 6}, Case{2, "x\r ", 2}}) {
        SCOPED_TRACE(c.keys);
        Viewer v;
        writePages(v.drive);
        v.show(c.from, c.keys);
        EXPECT_EQ(v.s.editor.state.files.helpPage, c.page);
        EXPECT_EQ(v.row(1), "TITLE " + std::to_string(c.page));
        EXPECT_EQ(v.row(25), "FOOTER " + std::to_string(c.page));
        EXPECT_EQ(v.row(7), "") << "the page before was cleared";
    }
}

TEST(HelpViewer, EscGivesBackTheGraphicsPageExactly) {
    Viewer v;
    writePages(v.drive);
    auto& s = v.s;
    s.press(scan::Right, 3).press(scan::F9).press(scan::Right, 40).press(scan::Down, 30).press(scan::F10).type("1");
    s.press(scan::AltC, 2);
    s.run();
    s.canvas().bytes[8100] = 0xFF;  // a byte of the gap, never displayed
    s.canvas().bytes[16300] = 0x0F;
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
    EXPECT_EQ(s.editor.state.files.helpPage, 2) << "left at the last page shown";
}

TEST(HelpViewer, AltHInTheMainLoopShowsPageOneAndComesBack) {
    HelpDrive drive;
    ScriptRun shown(afterStartup("Right*5 Alt-H"), drive.dir());
    shown.run();
    EXPECT_EQ(shown.textRow(1), "DOTSMITH HELP  -  PAGE 1 OF 10  -  THE MAIN KEYS");
    ScriptRun back(afterStartup("Right*5 Alt-H \"+\" Esc Right"), drive.dir());
    back.run();
    ASSERT_TRUE(back.onGraphics());
    EXPECT_EQ(back.state().cursor, (Point{6, 0}));
    EXPECT_EQ(back.statusRow().substr(65, 13), "X  6 Y  0 | 1");
    EXPECT_EQ(back.state().files.helpPage, 2);
}

TEST(HelpViewer, PagingToAMissingPageReportsItAndLeaves) {
    Viewer v;
    writePages(v.drive, 1, 2);
    EXPECT_FALSE(v.show(1, "-"));
    EXPECT_EQ(v.row(12), "HELP FILE NOT FOUND!");
    EXPECT_EQ(v.row(14), "HELP FILES MUST BE ON DEFAULT DRIVE!!");
    EXPECT_EQ(v.row(18), "PRESS ANY KEY TO RESUME");
    EXPECT_EQ(v.s.editor.state.files.helpPage, 10);

    Viewer left;
    writePages(left.drive, 1, 2);
    EXPECT_TRUE(left.show(1, "-z"));
    EXPECT_TRUE(left.s.machine.onGraphics());
}

TEST(HelpViewer, ADeviceErrorIsShownOnRow25AndTheOpenIsTriedAgain) {
    struct Case {
        int hostError;
        const char* message;
    };
    for (Case c : {Case{ENOMEDIUM, "DISK NOT READY!!"}, Case{ENOSPC, "DISK FULL!!"}, Case{ENOTDIR, "PATH NOT FOUND!!"}}) {
        SCOPED_TRACE(c.message);
        Viewer v;
        writePages(v.drive);
        v.s.machine.fileSystem.faults().failAt(HostOperation::Open, 1, c.hostError);
        const double t = v.s.host.clockMs;
        EXPECT_FALSE(v.show(3, ""));
        EXPECT_GE(v.s.host.clockMs - t, kMessagePauseMs);
        EXPECT_EQ(v.row(25), c.message);
        EXPECT_EQ(v.row(18), "PRESS ANY KEY TO TRY AGAIN   Esc > LEAVE HELP");
        EXPECT_TRUE(v.s.editor.state.files.ioFailed);
        // A key: the open is tried again and succeeds.
        v.s.type(" ");
        try {
            helpViewer(v.s.editor);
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
    v.s.machine.fileSystem.faults().failAt(HostOperation::Open, 1, ENOMEDIUM, 1000);
    EXPECT_TRUE(v.show(1, "  \x1b"));
    EXPECT_TRUE(v.s.machine.onGraphics());
    EXPECT_EQ(v.s.statusRow().substr(0, 22), statusLegendText());
}

TEST(HelpViewer, AReadErrorHalfWayIsRetriedLikeAnOpenError) {
    Viewer v;
    writePages(v.drive);
    v.s.machine.fileSystem.faults().failAt(HostOperation::Read, 1, ENOMEDIUM);
    EXPECT_FALSE(v.show(5, " "));
    EXPECT_EQ(v.row(1), "TITLE 5");
    EXPECT_EQ(v.row(25), "FOOTER 5");
    EXPECT_FALSE(v.s.machine.fileSystem.isOpen(1));
}

// A page of fewer than three items ends the program: the final screen, and
// the drawing, kept in the stash meanwhile, written to a rescue picture.
TEST(HelpViewer, APageTooShortEndsTheProgramButTheDrawingIsRescued) {
    HelpDrive drive;
    drive.write(pageName(7), "ONLY\r\nTWO");
    drive.write("RESCUE01.PIC", "someone else's");
    // Page 7 is the dot-by-dot mode's.
    ScriptRun r(afterStartup("Right*20 Down*10 F10 \"1\" Alt-G Alt-H"), drive.dir());
    EXPECT_FALSE(r.run());
    EXPECT_FALSE(r.onGraphics());
    EXPECT_EQ(r.textRow(12), "ERROR 62  IN LINE 310");
    EXPECT_EQ(r.textRow(13), "YOUR DRAWING IS SAVED AS RESCUE02.PIC");
    EXPECT_EQ(r.textRow(15), std::string(23, ' ') + "PRESS ANY KEY TO RETURN TO SYSTEM");
    EXPECT_EQ(r.display().text.border, 0);
    EXPECT_EQ(drive.read("RESCUE01.PIC"), Bytes({'s', 'o', 'm', 'e', 'o', 'n', 'e', ' ', 'e', 'l', 's', 'e',
                                               '\'', 's'}));
    const Bytes rescued = drive.read("RESCUE02.PIC");
    ASSERT_EQ(rescued.size(), kPictureFileBytes);
    EXPECT_TRUE(imageInFile(rescued).pixel(10, 5)) << "the line drawn before the help visit";
    EXPECT_FALSE(r.files().isOpen(1));

    ScriptRun ended(afterStartup("Alt-G Alt-H Space"), drive.dir());
    EXPECT_TRUE(ended.run());
    EXPECT_EQ(ended.textRow(12), "");
}

}  // namespace
}  // namespace ds::testing
