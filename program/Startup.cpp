/*
 * Carries the program from its title screen to the main loop. The title and the adapter check come
 * first, then the state is reset and the questions about file names are repeated until they are
 * accepted. The answers stay in the editor's state, where the switch to graphics reads them to
 * decide on a load; a load that fails can jump back to the questions by TrapJump. Once the editor
 * is set up, help page 1 is shown and the main loop takes over, so the way out is by exception.
 */
#include "program/Startup.h"

#include "editor/StatusRow.h"
#include "help/HelpViewer.h"
#include "pictures/PictureFiles.h"
#include "program/ErrorTrap.h"
#include "program/MainLoop.h"

namespace ds {

namespace {

constexpr const char* kRule = "    - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
constexpr const char* kShortRule = "               ------------------------------------------";

constexpr const char* kTitleRows[24] = {
    kRule,
    "                     DOTSMITH Version 3.0  July 84",
    "               A drawing program for the keyboard, one bit a dot",
    kShortRule,
    "               Use it, copy it and pass it on: the licence that",
    "               comes with the source code gives the full terms.",
    kShortRule,
    "               Pass it on with its help pages and fonts, so that",
    "               every copy can show all ten pages of help and",
    "               letter with all eight fonts.",
    kShortRule,
    "               Found a fault, or have an idea? Report it on the",
    "               issue tracker of the DOTSMITH project, and add the",
    "               keys that show it: a key script for dotsmith-replay",
    "               lets anyone see the same thing happen.",
    kShortRule,
    "          Requirements:  IBM-PC/XT  128K FREE RAM",
    "                         COLOR GRAPHICS CARD & COLOR MONITOR",
    "                         Help Files: DSM-1.HLP/DSM-10.HLP <ON DEFAULT DRIVE>",
    "                         Font Files: DSMF-1.FNT/DSMF-8.FNT <ON DEFAULT DRIVE>",
    "          Options:       DOT GRAPHICS PRINTER WITH APPROPRIATE",
    "                         GRAPHIC SCREEN DUMP SOFTWARE LOADED",
    kRule,
    "          PRESS  ANY  KEY  TO  CONTINUE",
};

constexpr int kFirstHelpPage = 1;
constexpr const char* kLoadNamePrompt = "      ENTER FILE NAME NO EXTENTION :<ENTER = DEFAULT.PIC> ";
constexpr const char* kSaveNamePrompt = "          ENTER FILE NAME, NO EXTENTION: ";

void printLine(Machine& m, const std::string& text) {
    m.printText(text);
    m.writeChar('\r');
}

void titleScreen(Editor& e) {
    auto& m = e.machine;
    m.functionKeyLineOff();
    m.setScreenMode(ScreenMode::Text);
    m.setTextWidth(80);
    m.clearScreen();
    for (int row = 0; row < 23; ++row) printLine(m, kTitleRows[row]);
    // The last row gets no carriage return, so the text cursor stays behind the prompt while the
    // key is awaited.
    m.printText(kTitleRows[23]);
    waitForKey(e);
}

[[noreturn]] void refuseAdapter(Editor& e) {
    auto& m = e.machine;
    m.setTextColours(14, 1, 0);
    m.clearScreen();
    m.positionCursor(12, 17);
    printLine(m, "This Program Requires the COLOR GRAPHICS CARD!");
    returnToSystem(e);
}

void prepare(Editor& e) {
    auto& m = e.machine;
    // Must run before the dialog, whose answers live in this state. The error trap and the extras
    // flag are members of the editor itself, so they survive the reset.
    e.state = EditorState{};
    m.fileSystem.closeAllFiles();
    m.setTextColours(14, 1, 1);
    m.clearScreen();
    m.setKeyboardModes();
}

// The names of the pictures to load and to save under, and whether to load
// now; false after Esc on the last line (everything is asked again).
bool askFileNames(Editor& e) {
    auto& m = e.machine;
    auto& files = e.state.files;
    m.clearScreen();
    m.beep();
    m.positionCursor(5, 1);
    printLine(m, "FILE NAME TO LOAD/SAVE DRAWING.");
    files.startupName = m.enterLine(kLoadNamePrompt);
    // Enter alone chooses the default: the prompt is written again on row 6 with the name behind
    // it, and the name becomes DEFAULT.PIC below.
    if (files.startupName.empty()) {
        files.startupName = "DEFAULT";
        m.positionCursor(6, 1);
        printLine(m, std::string(kLoadNamePrompt) + "DEFAULT");
    }
    files.startupName += ".PIC";

    m.beep();
    m.positionCursor(8, 1);
    m.printText("DO YOU WANT TO LOAD A DRAWING NOW? <Y/N> [ENTER = Y] ");
    files.loadAnswer = m.waitForKey();
    // Enter is stored as Y because switchToEditor tests for that letter; a key that is neither
    // means no load.
    if (isEnter(files.loadAnswer)) files.loadAnswer = "Y";
    m.printText(files.loadAnswer);

    m.beep();
    m.positionCursor(12, 1);
    printLine(m, "DO YOU WANT TO ENTER A DIFFERENT NAME");
    m.printText("            FOR SAVING THE DRAWING <Y/N>: [ENTER = N] ");
    KeyString answer = waitForKey(e);
    if (isEnter(answer)) answer = "N";
    m.printText(answer);
    // N, typed or taken from Enter, saves under the load name. Any other key, Esc included, asks
    // for a second name.
    if (isLetter(answer, 'N')) {
        files.pictureName = files.startupName;
    } else {
        m.beep();
        m.positionCursor(14, 1);
        files.pictureName = m.enterLine(kSaveNamePrompt) + ".PIC";
    }

    m.beep();
    m.positionCursor(25, 20);
    m.printText("<Esc> RE-DO  \x11\xC4\xD9 TO CONTINUE  <X> EXIT");
    const KeyString k = waitForKey(e);
    if (isEsc(k)) return false;
    // The editor has not started yet, so this way out keeps no drawing and shows no final screen.
    if (isLetter(k, 'X')) {
        m.clearScreen();
        m.fileSystem.closeAllFiles();
        m.present();
        throw ProgramEnded{};
    }
    // Every key other than Esc and X accepts the answers, Enter among them.
    return true;
}

void startupDialog(Editor& e) {
    while (!askFileNames(e)) {
    }
}

// The graphics screen in the foreground colour, and the load if it was asked for.
void switchToEditor(Editor& e) {
    auto& m = e.machine;
    m.clearScreen();
    m.setScreenMode(ScreenMode::Graphics);
    m.positionCursor(std::nullopt, std::nullopt, 0);
    m.writeColourSelect(e.state.foregroundColour);
    e.state.statusLegend = statusLegendText();
    // Stands last because a failed load leaves by an exception; for a missing file the trap sets
    // text mode again before the questions return.
    if (isLetter(e.state.files.loadAnswer, 'Y')) startupLoad(e);
}

// Help page 1, then the main loop.
[[noreturn]] void startEditing(Editor& e) {
    helpViewer(e, kFirstHelpPage);
    e.machine.beep();
    runMainLoop(e, Resume::ShowCursor);
    // Not reached, since the main loop has no exit but an exception; the throw upholds the
    // noreturn promise.
    throw ProgramEnded{};
}

}  // namespace

void enterEditor(Editor& e) {
    switchToEditor(e);
    auto& m = e.machine;
    auto& s = e.state;
    // Set after the load, so an end during the questions or the load writes no rescue picture.
    // From here on the trap's final case and the end of a run may write the drawing to disk.
    s.files.editorStarted = true;
    for (int n = 1; n <= 10; ++n) m.setFunctionKeyString(n, "");
    // The step size, the font table and the rest of the working state have
    // their start values since prepare(); the page-erase tool's text position:
    m.positionCursor(1, 1);
    showLegend(e);
}

void startProgram(Editor& e, const ProgramOptions& options) {
    titleScreen(e);
    if (options.monochrome) refuseAdapter(e);
    prepare(e);
    // Repeats the questions and the switch to graphics until enterEditor completes. A picture that
    // is not found brings the StartupDialog jump and another round; a jump to any other target is
    // passed on.
    for (;;) {
        try {
            startupDialog(e);
            enterEditor(e);
            break;
        } catch (const TrapJump& jump) {
            if (jump.target != TrapTarget::StartupDialog) throw;
        }
    }
    startEditing(e);
}

}  // namespace ds
