#include "program/ErrorTrap.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editor/MainLoopTools.h"
#include "editor/StatusRow.h"
#include "help/ScreenStash.h"

namespace ds {

namespace {

constexpr int kRecoveryNames = 99;
constexpr int kRecoveryRow = 13;

void closeAllFiles(Editor& e) { e.machine.fileSystem.closeAllFiles(); }

// Runs the trap's own output; no error may escape it.
template <class F>
void quietly(F&& f) {
    try {
        f();
    } catch (const ProgramError&) {
    } catch (const std::bad_alloc&) {
    }
}

void messageAtStatusRow(Editor& e, const char* text) {
    e.machine.positionCursor(kStatusRow, 1);
    e.machine.beep();
    e.machine.printText(text);
}

void lineWithBeep(Editor& e, int row, const char* text, bool lineEnd) {
    e.machine.positionCursor(row, 1);
    e.machine.printText(text);
    if (lineEnd) e.machine.writeChar('\r');
    e.machine.beep();
}

const char* deviceMessage(int number) {
    switch (number) {
        case kDiskFull: return "DISK FULL!!";
        case kDeviceUnavailable: return "DEVICE NOT AVAILABLE!!";
        case kDiskWriteProtected: return "DISK WRITE PROTECTED!!";
        case kDiskNotReady: return "DISK NOT READY!!";
        case kPathNotFound: return "PATH NOT FOUND!!";
        // Only a save meets it (a reader finds no file there); it is told
        // like a device error, so the save gives up or asks for another name.
        case kNotAFile: return "NAME IS NOT A FILE!!";
        default: return nullptr;
    }
}

// The saves of F2 and Ctrl-F4 report every failure and give up; a name the
// disk refuses must not end the program and take the drawing with it.
const char* saveFailureMessage(int number) {
    switch (number) {
        case kBadFileNumber:
        case kDiskFileRequired: return "BAD FILE NAME!!";
        case kDirectoryFull: return "DIRECTORY FULL!!";
        case kFileAlreadyExists: return ".VERSIONS IS NOT A FOLDER!!";
        case kDeviceIoError: return "DEVICE I/O ERROR!!";
        case kDiskMediaError: return "DISK MEDIA ERROR!!";
        default: return "FILE NOT SAVED!!";
    }
}

// Returning from the trap is what tells the step's caller that it failed.
void deviceErrorReport(Editor& e, const char* message) {
    quietly([&] {
        if (e.machine.onGraphics()) clearStatusRow(e);
        messageAtStatusRow(e, message);
        messagePause(e);
    });
}

[[noreturn]] void helpFileNotFound(Editor& e) {
    quietly([&] {
        lineWithBeep(e, 12, "HELP FILE NOT FOUND!", true);
        lineWithBeep(e, 14, "HELP FILES MUST BE ON DEFAULT DRIVE!!", true);
        lineWithBeep(e, 18, "PRESS ANY KEY TO RESUME", false);
    });
    waitForKey(e);
    throw TrapJump{TrapTarget::LeaveHelp};
}

// The picture F2 would write at this moment: the cursor dot toggled away
// and the StatusRow blank, so that the rescue holds the drawing and nothing
// the editor put on it.
Canvas pictureAsSaved(const Editor& e) {
    Canvas c = e.state.help.drawingStashed ? stashedCanvas(e) : e.machine.canvas();
    c.invertPixel(e.state.cursor.x, e.state.cursor.y);
    for (int y = kStatusRowTop; y < kPageHeight; ++y)
        std::fill_n(c.bytes.begin() + Canvas::byteOffset(0, y), kBytesPerRow, std::uint8_t{0});
    return c;
}

// Writes the drawing to the first free RESCUEnn.PIC of the default drive
// (free: nothing at all has the name, so no file is replaced and no
// directory is in the way); gives the name, or nothing when the drawing
// could not be written.
std::optional<std::string> saveRecoveryPicture(Editor& e) {
    auto& files = e.state.files;
    if (!files.editorStarted) return std::nullopt;
    const Canvas drawing = pictureAsSaved(e);
    auto& fs = e.machine.fileSystem;
    try {
        fs.closeAllFiles();
        for (int n = 1; n <= kRecoveryNames; ++n) {
            std::string name = std::string(n < 10 ? "RESCUE0" : "RESCUE") + std::to_string(n) + ".PIC";
            if (fs.nameTaken(name)) continue;
            try {
                fs.saveImage(name, drawing);
            } catch (const ProgramError& err) {
                // Taken since we looked: the next name will do.
                if (err.number == kNotAFile) continue;
                throw;
            }
            return name;
        }
    } catch (const ProgramError&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

[[noreturn]] void finalCase(Editor& e, int number, FailingStep step) {
    auto& m = e.machine;
    const std::optional<std::string> recovery = saveRecoveryPicture(e);
    quietly([&] {
        showExitScreen(m);
        m.positionCursor(12, 1);
        m.printText("ERROR");
        m.printNumber(number);
        m.printText(" IN LINE");
        m.printNumber(static_cast<int>(step));
        m.writeChar('\r');
        if (!e.state.files.editorStarted) return;
        m.positionCursor(kRecoveryRow, 1);
        m.printText(recovery ? "YOUR DRAWING IS SAVED AS " + *recovery
                             : std::string("YOUR DRAWING COULD NOT BE SAVED"));
        m.writeChar('\r');
    });
    returnToSystem(e);
}

}  // namespace

void endOutOfMemory(Editor& e) { finalCase(e, kOutOfMemory, FailingStep::Unnumbered); }

void returnToSystem(Editor& e) {
    auto& m = e.machine;
    quietly([&] {
        m.positionCursor(15, 24);
        m.printText("PRESS ANY KEY TO RETURN TO SYSTEM");
        m.writeChar('\r');
    });
    waitForKey(e);
    quietly([&] { m.clearScreen(); });
    closeAllFiles(e);
    m.present();
    throw ProgramEnded{};
}

void errorTrap(Editor& e, int number, FailingStep step) {
    auto& m = e.machine;
    const bool notFound = number == kFileNotFound || number == kBadFileNumber;

    // Error 5 has the one message wherever it comes from, a bad glyph
    // command in a font included: the trap tells numbers apart, not their
    // causes, and the font's own messages are kept for a file that is
    // missing or cut short.
    if (number == kIllegalFunctionCall) {
        quietly([&] {
            statusPrompt(e, "NOT ENOUGH ROOM FOR PATTERN TO FIT!!");
            messagePause(e);
            restoreStatusRow(e);
            m.beep();
            showCoordinates(e);
        });
        throw TrapJump{TrapTarget::StampEnding};
    }
    if (step == FailingStep::StartupLoad) {
        quietly([&] {
            m.setScreenMode(ScreenMode::Text);
            m.setTextWidth(80);
            m.setTextColours(14, 1, 1);
            m.beep();
        });
        throw TrapJump{TrapTarget::StartupDialog};
    }
    if (step == FailingStep::PictureLoad) {
        quietly([&] {
            statusPrompt(e, ".PIC FILE NOT FOUND!");
            messagePause(e);
            toggleCursorDot(e);
        });
        throw TrapJump{TrapTarget::LoadPictureDialog};
    }
    if (const char* message = deviceMessage(number)) {
        deviceErrorReport(e, message);
        return;
    }
    if (step == FailingStep::PictureSave || step == FailingStep::PatternSave) {
        deviceErrorReport(e, saveFailureMessage(number));
        return;
    }
    if (notFound && step == FailingStep::HelpOpen) helpFileNotFound(e);
    // Help is an aid, not the drawing: a page that cannot be opened or read
    // as one (a media error, too few items, too long to be a page) is
    // reported as a missing one, and the program goes on where it was.
    if (step == FailingStep::HelpOpen || step == FailingStep::HelpRead) {
        closeAllFiles(e);
        quietly([&] { m.clearScreen(); });
        helpFileNotFound(e);
    }
    if (notFound && step == FailingStep::PatternCheck) {
        quietly([&] {
            statusPrompt(e, "PATTERN NOT FOUND!");
            messagePause(e);
            restoreStatusRow(e);
        });
        throw TrapJump{TrapTarget::LoopShowCoordinates};
    }
    // A name that cannot be a file (52) is as missing as one that is not there.
    if (notFound && step == FailingStep::FontOpen) {
        quietly([&] {
            statusPrompt(e, "FONT FILE NOT FOUND!");
            messagePause(e);
        });
        throw TrapJump{TrapTarget::SelectFont};
    }
    // An advance that is no 16-bit number (6) is damage like a missing item.
    if ((number == kInputPastEnd || number == kOverflow) &&
        (step == FailingStep::FontAdvanceRead || step == FailingStep::FontCommandsRead)) {
        quietly([&] { statusPrompt(e, "ERROR IN FONT FILE !"); });
        closeAllFiles(e);
        quietly([&] { messagePause(e); });
        throw TrapJump{TrapTarget::SelectFont};
    }
    finalCase(e, number, step);
}

}  // namespace ds
