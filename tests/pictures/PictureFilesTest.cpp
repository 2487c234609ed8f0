#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

#include "disk/PictureImage.h"
#include "support/PictureFileImage.h"
#include "support/RunScript.h"
#include "support/WriteProtection.h"

namespace ds::testing {
namespace {

// A line from (0, 0) to (20, 10) and the cursor left at (20, 10).
constexpr const char* kDrawLine = "Right*20 Down*10 F10 \"1\" ";

Bytes fileOf(const Canvas& c) {
    const PictureFileBytes b = pictureFileBytes(c);
    return Bytes(b.begin(), b.end());
}

// The picture F2 writes: the drawing without the dot, the StatusRow blank.
Canvas savedForm(ScriptRun& r) {
    Canvas c = r.drawing();
    for (int y = 192; y < 200; ++y)
        for (int x = 0; x < kPageWidth; ++x) c.setPixel(x, y, false);
    return c;
}

void expectEditing(ScriptRun& r) {
    EXPECT_TRUE(r.onGraphics());
    EXPECT_EQ(r.statusRow().substr(0, 22), statusLegendText());
    EXPECT_EQ(r.statusRow().substr(65, 13), "X 20 Y 10 | 1");
    EXPECT_NE(r.canvas().pixel(20, 10), r.drawing().pixel(20, 10)) << "the dot is shown";
}

// Deliberately, Backspace after an extended key wipes both cells that key
// echoed: wiping one would leave the other standing on the row, in front of
// the next key's echo, though the name itself would be the same.
TEST(SavePicture, DeliberatelyBackspaceAfterAnExtendedKeyWipesBothItsCells) {
    TempDrive drive;
    ScriptRun typed(afterStartup(std::string(kDrawLine) + "F2 \"Y\" \"A\" Right Backspace \"B\""), drive.dir());
    typed.run();
    EXPECT_EQ(trimmed(typed.statusRow()), "FILE NAME AB");
    ScriptRun saved(afterStartup(std::string(kDrawLine) + "F2 \"Y\" \"A\" Right Backspace \"B/\""), drive.dir());
    saved.run();
    EXPECT_EQ(saved.state().files.pictureName, "AB.PIC");
    EXPECT_TRUE(drive.exists("AB.PIC"));
}

TEST(SavePicture, WritesTheDrawingWithoutDotOrStatusRowThenAsksToRestart) {
    struct Case {
        const char* restart;
        bool ends;
    };
    for (Case c : {Case{"\"N\"", true}, Case{"\"n\"", true}, Case{"\"Y\"", false}, Case{"\"y\"", false},
                   Case{"Esc", false}, Case{"Enter", false}, Case{"Right", false}}) {
        SCOPED_TRACE(c.restart);
        HelpDrive drive;
        ScriptRun r(afterStartup(std::string(kDrawLine) + "F2 \"N\" " + c.restart), drive.dir());
        EXPECT_EQ(r.run(), c.ends);
        ASSERT_TRUE(drive.exists("DEFAULT.PIC"));
        if (c.ends) {
            EXPECT_FALSE(r.onGraphics());
            EXPECT_EQ(r.display().text.border, 0);
            continue;
        }
        EXPECT_EQ(drive.read("DEFAULT.PIC"), fileOf(savedForm(r)));
        expectEditing(r);
        EXPECT_EQ(r.keysLeft(), 0u);
    }
}

TEST(SavePicture, TheRestartQuestionStandsAloneOnTheStatusRow) {
    HelpDrive drive;
    ScriptRun r(afterStartup(std::string(kDrawLine) + "F2 \"N\""), drive.dir());
    r.run();
    EXPECT_EQ(trimmed(r.statusRow()), "RESTART PROGRAM  <Y / N> ?");
    EXPECT_TRUE(drive.exists("DEFAULT.PIC"));
}

TEST(SavePicture, EscAtTheRenameQuestionWritesNothing) {
    HelpDrive drive;
    ScriptRun r(afterStartup(std::string(kDrawLine) + "F2 Esc"), drive.dir());
    r.run();
    EXPECT_FALSE(drive.exists("DEFAULT.PIC"));
    expectEditing(r);
}

TEST(SavePicture, ANewNameIsAskedForAndKept) {
    HelpDrive drive;
    ScriptRun r(afterStartup(std::string(kDrawLine) + "F2 \"Y\" \"NEWNAME/\" \"Y\""), drive.dir());
    r.run();
    EXPECT_EQ(r.state().files.pictureName, "NEWNAME.PIC");
    EXPECT_EQ(drive.read("NEWNAME.PIC"), fileOf(savedForm(r)));
    EXPECT_FALSE(drive.exists("DEFAULT.PIC"));
}

TEST(SavePicture, ANameTooLongOrEscapedAsksTheRenameQuestionAgain) {
    for (const char* typed : {"\"ABCDEFGHIJK\"", "\"AB\" Esc"}) {
        SCOPED_TRACE(typed);
        HelpDrive drive;
        ScriptRun r(afterStartup(std::string("F2 \"Y\" ") + typed), drive.dir());
        r.run();
        EXPECT_EQ(trimmed(r.statusRow()), "RENAME FILE <Y/N>");
        EXPECT_EQ(r.state().files.pictureName, "DEFAULT.PIC");
    }
}

TEST(SaveAndLoad, RestoreTheGraphicsMemoryByteForByte) {
    HelpDrive drive;
    // Save as ONE, erase the page, load ONE back.
    ScriptRun r(afterStartup(std::string(kDrawLine) + "F2 \"Y\" \"ONE/\" \"Y\" Alt-E "
                                                      "Ctrl-F1 \"Y\" \"ONE/\""),
                drive.dir());
    r.run();
    const Bytes saved = drive.read("ONE.PIC");
    ASSERT_EQ(saved.size(), kPictureFileBytes);
    // The loaded page is the file's image, plus the dot, the legend and the
    // coordinates of (0, 0) written on it afterwards.
    const Canvas expected = imageInFile(saved);
    ASSERT_TRUE(expected.pixel(10, 5)) << "the file holds the line";
    const Canvas now = r.drawing();
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < kPageWidth; ++x) ASSERT_EQ(now.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    for (int i : {8000, 8191, 16192, 16383}) EXPECT_EQ(now.bytes[i], expected.bytes[i]);
    EXPECT_EQ(r.statusRow().substr(0, 22), statusLegendText());
    EXPECT_EQ(r.statusRow().substr(65, 13), "X  0 Y  0 | 1");
}

TEST(LoadPicture, NoOrEscLeavesThePageAndShowsTheLegend) {
    for (const char* answer : {"\"N\"", "\"n\"", "Esc"}) {
        SCOPED_TRACE(answer);
        HelpDrive drive;
        ScriptRun r(afterStartup(std::string(kDrawLine) + "Ctrl-F1 " + answer), drive.dir());
        r.run();
        expectEditing(r);
        EXPECT_TRUE(r.drawing().pixel(10, 5));
    }
}

// A file that is missing, no picture, or shorter than its header says (2007
// bytes of a header that promises 16384): the page stays exactly as it was.
TEST(LoadPicture, AFailedLoadSaysSoAndAsksAgainKeepingTheName) {
    HelpDrive drive;
    drive.write("BAD.PIC", std::string("\x00\x01\x02", 3));
    Bytes shortFile = fileOf(Canvas{});
    shortFile.resize(2007);
    drive.write("SHORT.PIC", shortFile);
    ScriptRun drawn(afterStartup(kDrawLine), drive.dir());
    drawn.run();
    for (const char* name : {"MISSING", "BAD", "SHORT"}) {
        SCOPED_TRACE(name);
        ScriptRun r(afterStartup(std::string(kDrawLine) + "Ctrl-F1 \"Y\" \"" + name + "/\""), drive.dir());
        r.run();
        ASSERT_EQ(r.pauses().size(), 1u);
        EXPECT_EQ(r.pauses()[0].row(kStatusRow), ".PIC FILE NOT FOUND!");
        EXPECT_EQ(trimmed(r.statusRow()), "LOAD A FILE <Y/N>");
        EXPECT_EQ(r.state().files.pictureName, std::string(name) + ".PIC");
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < kPageWidth; x += 8) {
                const int at = Canvas::byteOffset(x, y);
                ASSERT_EQ(r.drawing().bytes[at], drawn.drawing().bytes[at]) << "the page changed at " << x << "," << y;
            }
        EXPECT_NE(r.canvas().pixel(20, 10), r.drawing().pixel(20, 10)) << "the dot is shown again";
    }
    // "N" then keeps the failed name, so F2 saves under it.
    ScriptRun r(afterStartup(std::string(kDrawLine) + "Ctrl-F1 \"Y\" \"LOST/\" \"N\" F2 \"N\" \"Y\""), drive.dir());
    r.run();
    EXPECT_TRUE(drive.exists("LOST.PIC"));
}

TEST(LoadPicture, ADeviceErrorGivesTheLoadMessageNotTheDeviceMessage) {
    HelpDrive drive;
    drive.write("ONE.PIC", fileOf(Canvas{}));
    ScriptRun r(afterStartup("Ctrl-F1 \"Y\" \"ONE/\""), drive.dir());
    // The first Open is help page 1 at start-up; the second the picture.
    r.files().faults().failAt(HostOperation::Open, 2, ENOMEDIUM);
    r.run();
    ASSERT_EQ(r.pauses().size(), 1u);
    EXPECT_EQ(r.pauses()[0].row(kStatusRow), ".PIC FILE NOT FOUND!");
    EXPECT_EQ(trimmed(r.statusRow()), "LOAD A FILE <Y/N>");
}

// Every failure of the save is reported on the StatusRow, the save gives up
// without the restart question, and the old picture stays as it was.
TEST(SavePicture, AFailedSaveReportsGivesUpAndKeepsTheOldPicture) {
    struct Case {
        const char* what;
        HostOperation op;
        int nth, hostError;
        const char* message;
    };
    const Case cases[] = {
        {"disk full half way", HostOperation::Write, 60, ENOSPC, "DISK FULL!!"},
        {"write-protected", HostOperation::Create, 1, EROFS, "DISK WRITE PROTECTED!!"},
        {"not ready", HostOperation::Write, 1, ENOMEDIUM, "DISK NOT READY!!"},
        {"path not found", HostOperation::Create, 1, ENOTDIR, "PATH NOT FOUND!!"},
        {"disk full keeping the old one", HostOperation::Commit, 2, ENOSPC, "DISK FULL!!"},
        {"disk full at the rename", HostOperation::Commit, 3, ENOSPC, "DISK FULL!!"},
        {"a write error", HostOperation::Write, 5, EIO, "DEVICE I/O ERROR!!"},
    };
    Canvas old;
    old.bytes[0] = 0xAA;
    old.bytes[16191] = 0x55;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelpDrive drive;
        drive.write("DEFAULT.PIC", fileOf(old));
        const auto entries = drive.entries();
        ScriptRun r(afterStartup(std::string(kDrawLine) + "F2 \"N\""), drive.dir());
        r.files().faults().failAt(c.op, c.nth, c.hostError);
        EXPECT_FALSE(r.run());
        ASSERT_EQ(r.pauses().size(), 1u);
        EXPECT_TRUE(r.pauses()[0].graphics);
        EXPECT_EQ(r.pauses()[0].row(kStatusRow), c.message);
        expectEditing(r);
        EXPECT_EQ(drive.read("DEFAULT.PIC"), fileOf(old));
        EXPECT_EQ(drive.entries(), entries) << "no half-written file is left";
    }
}

// A name the disk refuses is a typing slip, not the end of the drawing.
TEST(SavePicture, ANameTheDiskRefusesIsReportedAndEditingGoesOn) {
    // "/" alone gives ".PIC", a name with no base.
    for (const char* typed : {"A*B/", "LPT1:/", "\\\\/", "/"}) {
        SCOPED_TRACE(typed);
        HelpDrive drive;
        ScriptRun r(afterStartup(std::string(kDrawLine) + "F2 \"Y\" \"" + typed + "\" Right"), drive.dir());
        EXPECT_FALSE(r.run());
        ASSERT_EQ(r.pauses().size(), 1u);
        EXPECT_EQ(r.pauses()[0].row(kStatusRow), "BAD FILE NAME!!");
        EXPECT_EQ(r.state().cursor, (Point{21, 10})) << "the next key moved the cursor";
        EXPECT_TRUE(r.drawing().pixel(10, 5));
    }
}

bool canCreateIn(const std::filesystem::path& dir) {
    const auto probe = dir / "PROBE.TMP";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// The machine's own file system refusing a write: a directory nobody may
// write into, root included (the immutable attribute stops root too).
TEST(SavePicture, AReadOnlyDirectoryOfTheMachineGivesWriteProtected) {
    HelpDrive drive;
    std::vector<PauseShot> pauses;
    {
        // Still searchable, so that the help pages can be read.
        WriteProtectedDirectory lock(drive.dir());
        if (canCreateIn(drive.dir()))
            GTEST_SKIP() << "this process may still create files in a directory of mode 0555 "
                            "or with the immutable attribute, so the machine cannot refuse the save";
        ScriptRun r(afterStartup(std::string(kDrawLine) + "F2 \"N\""), drive.dir());
        EXPECT_FALSE(r.run());
        pauses = r.pauses();
        expectEditing(r);
    }
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].row(kStatusRow), "DISK WRITE PROTECTED!!");
    EXPECT_FALSE(drive.exists("DEFAULT.PIC"));
    EXPECT_EQ(drive.entries().size(), 10u);  // the help pages and nothing else
}

}  // namespace
}  // namespace ds::testing
