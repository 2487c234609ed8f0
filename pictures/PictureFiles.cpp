#include "pictures/PictureFiles.h"

#include "editor/FiledDrawing.h"
#include "editor/MainLoopTools.h"
#include "editor/StatusRow.h"
#include "editor/StepRunner.h"
#include "pictures/FileNameField.h"

namespace ds {

namespace {

constexpr const char* kPictureExtension = ".PIC";

// Prints a prompt at the start of the StatusRow and runs the name field;
// true with the name (extension added) in `name`, false when the field
// was left by Esc or by a name that is too long.
bool askFileName(Editor& e, std::string& name) {
    statusPrompt(e, "FILE NAME ");
    if (fileNameField(e) != NameFieldEnd::Entered) return false;
    name = e.state.files.nameField.enteredName + kPictureExtension;
    return true;
}

// The picture replaces every cell of the page, so no printed character
// stands on it any more.
void loadPicture(Editor& e, const std::string& name) {
    e.machine.fileSystem.loadImage(name, e.machine.canvas());
    e.display().graphicsChars.fill(0);
    e.display().touch();
    noteDrawingFiled(e);
}

// False when Esc gives the save up.
bool saveNameDialog(Editor& e) {
    for (;;) {
        statusPrompt(e, "RENAME FILE <Y/N> ");
        const KeyString k = waitForKey(e);
        if (isEsc(k)) return false;
        if (isLetter(k, 'N')) return true;
        if (askFileName(e, e.state.files.pictureName)) return true;
    }
}

// One pass of the load dialog from its first step; the error trap starts
// it again by TrapJump.
void loadPictureDialog(Editor& e) {
    auto& files = e.state.files;
    for (;;) {
        statusPrompt(e, "LOAD A FILE <Y/N> ");
        const KeyString k = waitForKey(e);
        if (isEsc(k) || isLetter(k, 'N')) return;
        if (askFileName(e, files.pictureName)) break;
    }
    toggleCursorDot(e);
    // The trap never comes back from this step: its failures jump away.
    (void)runStep(e, FailingStep::PictureLoad, [&] { loadPicture(e, files.pictureName); });
    toggleCursorDot(e);
}

}  // namespace

Resume savePictureTool(Editor& e) {
    auto& files = e.state.files;
    if (!saveNameDialog(e)) {
        toggleCursorDot(e);
        restoreStatusRow(e);
        return Resume::ShowCursor;
    }
    toggleCursorDot(e);
    clearStatusRow(e);
    const auto save = [&] { e.machine.fileSystem.saveImage(files.pictureName, e.machine.canvas()); };
    if (runStep(e, FailingStep::PictureSave, save) == StepResult::IoFailed) {
        restoreStatusRow(e);
        return Resume::ShowCursor;
    }
    noteDrawingFiled(e);
    clearStatusRow(e);
    printAt(e, kStatusRow, 1, "RESTART PROGRAM  <Y / N> ? ");
    if (isLetter(waitForKey(e), 'N')) programEnd(e);
    restoreStatusRow(e);
    return Resume::ShowCursor;
}

Resume loadPictureTool(Editor& e) {
    for (;;) {
        try {
            loadPictureDialog(e);
            break;
        } catch (const TrapJump& jump) {
            if (jump.target != TrapTarget::LoadPictureDialog) throw;
        }
    }
    showLegend(e);
    return Resume::ShowCoordinates;
}

void startupLoad(Editor& e) {
    // The trap never comes back from this step: its failures jump away.
    (void)runStep(e, FailingStep::StartupLoad, [&] { loadPicture(e, e.state.files.startupName); });
}

}  // namespace ds
