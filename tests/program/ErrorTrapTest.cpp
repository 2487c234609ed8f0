#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include <cerrno>

#include "disk/PictureImage.h"
#include "help/ScreenStash.h"
#include "program/ErrorTrap.h"
#include "support/RunScript.h"
#include "support/ScriptCheck.h"

namespace ds::testing {
namespace {

// The editor in its main loop on the recording host, on a drive of its own.
struct TrapBench {
    // Members are built in this order: the machine is given the host and the editor the machine,
    // so neither may move above what it uses.
    TempDrive drive;
    // The host starts with no keys, so a wait for a key throws NoMoreKeys instead of hanging the
    // test.
    PauseRecordingHost host{{}};
    Machine machine{host};
    Editor editor{machine};

    TrapBench() {
        machine.fileSystem.setDriveDirectory(drive.dir());
        machine.functionKeyLineOff();
        machine.setScreenMode(ScreenMode::Graphics);
        editor.state.statusLegend = statusLegendText();
        editor.state.files.editorStarted = true;
        showLegend(editor);
        toggleCursorDot(editor);
    }
};

struct Returned {};
struct Ended {};
using Outcome = std::variant<Returned, TrapTarget, Ended>;

// Error `number` raised by a step run under the trap: the step's result
// when the trap comes back, or where it went instead.
Outcome trap(TrapBench& b, int number, FailingStep step) {
    installErrorTrap(b.editor);
    try {
        const StepResult result = runStep(b.editor, step, [&] { throw ProgramError(number); });
        EXPECT_EQ(result, StepResult::IoFailed) << "a step that failed";
    } catch (const TrapJump& j) {
        return j.target;
    } catch (const NoMoreKeys&) {
        return Ended{};  // the final screen waits for its key
    }
    return Returned{};
}

// Outcomes are compared as text because Returned and Ended have no ==, and a failed check then
// prints something readable. After the two tests only TrapTarget can be left, so std::get cannot
// throw.
std::string describe(const Outcome& o) {
    if (std::holds_alternative<Returned>(o)) return "returns";
    if (std::holds_alternative<Ended>(o)) return "ends";
    return "jumps to " + std::to_string(static_cast<int>(std::get<TrapTarget>(o)));
}

// Every case of the trap, in its order: the first that matches wins.
TEST(ErrorTrap, EachNumberAndStepGoesWhereItsCaseSays) {
    struct Case {
        int number;
        FailingStep step;
        Outcome outcome;
        std::string message;  // at row 25 during the pause; "" for none
    };
    const Case cases[] = {
        {5, FailingStep::StartupLoad, TrapTarget::StampEnding, "NOT ENOUGH ROOM FOR PATTERN TO FIT!!"},
        {5, toolStep(0x19), TrapTarget::StampEnding, "NOT ENOUGH ROOM FOR PATTERN TO FIT!!"},
        {71, FailingStep::StartupLoad, TrapTarget::StartupDialog, ""},
        {53, FailingStep::StartupLoad, TrapTarget::StartupDialog, ""},
        {71, FailingStep::PictureLoad, TrapTarget::LoadPictureDialog, ".PIC FILE NOT FOUND!"},
        {62, FailingStep::PictureLoad, TrapTarget::LoadPictureDialog, ".PIC FILE NOT FOUND!"},
        {61, FailingStep::PictureSave, Returned{}, "DISK FULL!!"},
        {68, FailingStep::PatternSave, Returned{}, "DEVICE NOT AVAILABLE!!"},
        {70, FailingStep::PictureSave, Returned{}, "DISK WRITE PROTECTED!!"},
        {71, FailingStep::FontOpen, Returned{}, "DISK NOT READY!!"},
        {76, FailingStep::PatternCheck, Returned{}, "PATH NOT FOUND!!"},
        {52, FailingStep::PictureSave, Returned{}, "BAD FILE NAME!!"},
        {67, FailingStep::PictureSave, Returned{}, "DIRECTORY FULL!!"},
        {75, FailingStep::PictureSave, Returned{}, "NAME IS NOT A FILE!!"},
        {75, FailingStep::PatternSave, Returned{}, "NAME IS NOT A FILE!!"},
        {57, FailingStep::PatternSave, Returned{}, "DEVICE I/O ERROR!!"},
        {52, FailingStep::PatternSave, Returned{}, "BAD FILE NAME!!"},
        {52, FailingStep::PatternCheck, TrapTarget::LoopShowCoordinates, "PATTERN NOT FOUND!"},
        {53, FailingStep::PatternCheck, TrapTarget::LoopShowCoordinates, "PATTERN NOT FOUND!"},
        {53, FailingStep::FontOpen, TrapTarget::SelectFont, "FONT FILE NOT FOUND!"},
        {62, FailingStep::FontAdvanceRead, TrapTarget::SelectFont, "ERROR IN FONT FILE !"},
        {62, FailingStep::FontCommandsRead, TrapTarget::SelectFont, "ERROR IN FONT FILE !"},
        {62, FailingStep::HelpRead, TrapTarget::LeaveHelp, ""},
        {72, FailingStep::HelpRead, TrapTarget::LeaveHelp, ""},
        {72, FailingStep::HelpOpen, TrapTarget::LeaveHelp, ""},
        {67, FailingStep::HelpOpen, TrapTarget::LeaveHelp, ""},
        {53, FailingStep::PatternLoad, Ended{}, ""},
        {13, toolStep(0x3D), Ended{}, ""},
        {7, toolStep(0x14), Ended{}, ""},
        {7, FailingStep::Unnumbered, Ended{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " at step " + std::to_string(static_cast<int>(c.step)));
        TrapBench b;
        b.machine.fileSystem.openFile(1, "OPEN.TXT", FileMode::Output);
        // The help screen's cases wait for a key before they leave.
        const bool help = c.step == FailingStep::HelpRead || c.step == FailingStep::HelpOpen;
        if (help) b.host.inner.setKeys({KeyEvent{' ', 0}});
        const long beepsBefore = b.machine.speaker.beepCount;
        const Outcome got = trap(b, c.number, c.step);
        EXPECT_EQ(describe(got), describe(c.outcome));
        // A device's message on the graphics screen: the StatusRow's clear
        // beeps, and so does the message.
        if (std::holds_alternative<Returned>(c.outcome)) {
            EXPECT_EQ(b.machine.speaker.beepCount - beepsBefore, 2);
        }
        if (c.message.empty()) {
            EXPECT_TRUE(b.host.shots.empty());
        } else {
            ASSERT_EQ(b.host.shots.size(), 1u);
            EXPECT_EQ(b.host.shots[0].row(kStatusRow), c.message);
        }
        if (std::holds_alternative<Ended>(got) || help) {
            EXPECT_FALSE(b.machine.fileSystem.isOpen(1));
        }
    }
}

TEST(ErrorTrap, TheFinalScreenNamesNumberAndStepAndTheRescuedDrawing) {
    // No key is queued, so the trap stops at its final wait and the screen is still there to read.
    TrapBench b;
    b.machine.canvas().setPixel(300, 100, true);
    EXPECT_EQ(describe(trap(b, 13, toolStep(0x3D))), "ends");
    auto row = [&](int r) { return trimmed(textRowOf(b.machine.display, r)); };
    // The step is shown as a line number: 0x3D is 61, and the screen says 1061.
    EXPECT_EQ(row(12), "ERROR 13  IN LINE 1061");
    EXPECT_EQ(row(13), "YOUR DRAWING IS SAVED AS RESCUE01.PIC");
    EXPECT_EQ(row(15), std::string(23, ' ') + "PRESS ANY KEY TO RETURN TO SYSTEM");
    EXPECT_EQ(b.machine.display.text.at(12, 1).attr, 0x1E);
    EXPECT_EQ(b.machine.display.text.border, 0);
    const Bytes file = b.drive.read("RESCUE01.PIC");
    ASSERT_EQ(file.size(), kPictureFileBytes);
    // The page starts after the header in the file. Comparing the whole byte also shows that no
    // neighbouring pixel was lit.
    EXPECT_EQ(file[kImageHeaderBytes + Canvas::byteOffset(300, 100)], Canvas::bitMask(300));

    // Key pressed: the screen is cleared and the program ends.
    TrapBench k;
    // With a key waiting the trap gets past the final screen, so ProgramEnded comes out in place
    // of NoMoreKeys.
    k.host.inner.setKeys({KeyEvent{' ', 0}});
    bool ended = false;
    try {
        errorTrap(k.editor, 13, toolStep(0x3D));
    } catch (const ProgramEnded&) {
        ended = true;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(trimmed(textRowOf(k.machine.display, 12)), "");
}

// The rescue picture holds the bytes F2 would have written at that moment:
// the drawing without the cursor dot and with a blank StatusRow, here where
// the font prompt stands on it and a font's read meets a media error.
TEST(ErrorTrap, TheRescuePictureIsThePictureASaveWouldHaveWritten) {
    TempDrive drive;  // no help pages: start-up reads no block
    drive.write("DSMF-9.FNT", "8,\"R2\"\r\n");
    const std::string toPrompt = afterStartup("Right*20 Down*10 F10 \"1\" Right*3 Alt-T \"9\"");
    ScriptRun before(toPrompt, drive.dir());
    before.run();
    ASSERT_EQ(before.statusRow().substr(0, 20), "ENTER FONT <1 - 8> 9");
    const Canvas saved = drawingArea(before);

    ScriptRun run(toPrompt + " Enter", drive.dir());
    run.files().faults().failAt(HostOperation::Read, 1, EIO);
    run.run();
    ASSERT_EQ(run.textRow(12), "ERROR 72  IN LINE 510");
    ASSERT_EQ(run.textRow(13), "YOUR DRAWING IS SAVED AS RESCUE01.PIC");
    const Bytes file = drive.read("RESCUE01.PIC");
    ASSERT_EQ(file.size(), kPictureFileBytes);
    EXPECT_TRUE(std::equal(saved.bytes.begin(), saved.bytes.end(), file.begin() + kImageHeaderBytes));
    EXPECT_EQ(file[kImageHeaderBytes + Canvas::byteOffset(10, 5)] & Canvas::bitMask(10), Canvas::bitMask(10))
        << "the line is in it";
}

// So does it while the drawing waits in the screen stash.
TEST(ErrorTrap, TheRescuePictureFromTheScreenStashIsThePictureASaveWouldHaveWritten) {
    for (bool stashed : {false, true}) {
        SCOPED_TRACE(stashed ? "stashed" : "on the page");
        TrapBench b;
        b.machine.canvas().setPixel(300, 100, true);
        Canvas saved = b.machine.canvas();
        saved.invertPixel(0, 0);  // the dot the bench shows
        for (int y = 192; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) saved.setPixel(x, y, false);
        if (stashed) stashDrawing(b.editor);
        trap(b, 13, toolStep(0x3D));
        const Bytes file = b.drive.read("RESCUE01.PIC");
        ASSERT_EQ(file.size(), kPictureFileBytes);
        EXPECT_TRUE(std::equal(saved.bytes.begin(), saved.bytes.end(), file.begin() + kImageHeaderBytes));
    }
}

// A name taken by anything at all, a directory or a link to nothing as much
// as a picture, is passed over for the next.
TEST(ErrorTrap, TheRescuePictureTakesTheFirstNameNothingHas) {
    TrapBench b;
    std::filesystem::create_directory(b.drive.path("RESCUE01.PIC"));
    // The link's target does not exist, so a check that follows links would call the name free.
    // Its lower-case spelling must count as the same name too.
    std::filesystem::create_symlink(b.drive.path("GONE"), b.drive.path("rescue02.pic"));
    b.drive.write("RESCUE03.PIC", "mine");
    trap(b, 13, toolStep(0x3D));
    EXPECT_EQ(trimmed(textRowOf(b.machine.display, 13)), "YOUR DRAWING IS SAVED AS RESCUE04.PIC");
    EXPECT_EQ(b.drive.read("RESCUE04.PIC").size(), kPictureFileBytes);
    // Passing over a name also means leaving its file as it was.
    EXPECT_EQ(b.drive.read("RESCUE03.PIC"), (Bytes{'m', 'i', 'n', 'e'}));
    EXPECT_TRUE(std::filesystem::is_directory(b.drive.path("RESCUE01.PIC")));
}

TEST(ErrorTrap, WhenNoRescuePictureCanBeWrittenTheScreenSaysSo) {
    TrapBench b;
    // The rescue itself fails here; the trap must still reach its final screen and not let the new
    // error escape.
    b.machine.fileSystem.faults().failAt(HostOperation::Create, 1, ENOSPC, 1000);
    trap(b, 13, toolStep(0x3D));
    EXPECT_EQ(trimmed(textRowOf(b.machine.display, 13)), "YOUR DRAWING COULD NOT BE SAVED");
}

TEST(ErrorTrap, ACaseOneMessageRestoresTheStatusRowWithItsBeeps) {
    TrapBench b;
    const long before = b.machine.speaker.beepCount;
    trap(b, 5, toolStep(0x17));
    // ClearStatusRow, the message, RestoreStatusRow and the trap's own beep.
    EXPECT_EQ(b.machine.speaker.beepCount - before, 4);
    // The legend's 22 characters and 43 blanks make 65, the index where the coordinates begin.
    EXPECT_EQ(trimmed(graphicsRowOf(b.machine.display, kStatusRow)),
              statusLegendText() + std::string(43, ' ') + "X  0 Y  0 | 1");
}

}  // namespace
}  // namespace ds::testing
