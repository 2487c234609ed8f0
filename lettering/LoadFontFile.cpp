/*
 * Fills the font table from the file named by the last typed key, then leads to the letter colour
 * question. A failed open or read returns to the font prompt, and entries already read keep their
 * new contents.
 */
#include "lettering/LoadFontFile.h"

#include "editor/StepRunner.h"

namespace ds {

namespace {

constexpr int kFontFile = 1;

// Whichever way the load ends, no file stays open.
struct ClosesAllFiles {
    FileSystem& files;
    ~ClosesAllFiles() { files.closeAllFiles(); }
};

}  // namespace

LetteringNext loadFontFile(Editor& e) {
    auto& l = e.state.lettering;
    auto& files = e.machine.fileSystem;
    // A reference, not a copy: the checks below need the flag's value after each runStep.
    const bool& ioFailed = e.state.files.ioFailed;
    const LetteringNext backToPrompt = LetteringNext::at(LetteringStep::SelectFont);

    const std::string fileName = "DSMF-" + l.fontNumberText + ".FNT";
    e.state.files.ioFailed = false;
    // Constructed before the open, so its destructor runs on each return below.
    ClosesAllFiles closing{files};
    runStep(e, FailingStep::FontOpen, [&] { files.openFile(kFontFile, fileName, FileMode::Input); });
    if (ioFailed) return backToPrompt;
    for (FontEntry& entry : l.fontTable) {
        runStep(e, FailingStep::FontAdvanceRead,
                [&] { entry.advance = files.readInteger(kFontFile); });
        if (ioFailed) return backToPrompt;
        runStep(e, FailingStep::FontCommandsRead,
                [&] { entry.commands = files.readString(kFontFile); });
        if (ioFailed) return backToPrompt;
    }
    return LetteringNext::at(LetteringStep::LetterColourQuestion);
}

}  // namespace ds
