/*
 * Loads the font named by fontNumberText into the shared font table, then goes on to the colour
 * question. A disk or device error at any step returns to the font prompt instead.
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
    const LetteringNext backToPrompt = LetteringNext::at(LetteringStep::SelectFont);

    // Key "3" gives DSMF-3.FNT.
    const std::string fileName = "DSMF-" + l.fontNumberText + ".FNT";
    // Declared before the file is opened, so the early returns and exceptions close it too.
    ClosesAllFiles closing{files};
    const auto open = [&] { files.openFile(kFontFile, fileName, FileMode::Input); };
    if (runStep(e, FailingStep::FontOpen, open) == StepResult::IoFailed) return backToPrompt;
    // Entries are overwritten in place, each advance before its commands, as the file holds them.
    for (FontEntry& entry : l.fontTable) {
        const auto readAdvance = [&] { entry.advance = files.readInteger(kFontFile); };
        const auto readCommands = [&] { entry.commands = files.readString(kFontFile); };
        if (runStep(e, FailingStep::FontAdvanceRead, readAdvance) == StepResult::IoFailed) return backToPrompt;
        if (runStep(e, FailingStep::FontCommandsRead, readCommands) == StepResult::IoFailed) return backToPrompt;
    }
    return LetteringNext::at(LetteringStep::LetterColourQuestion);
}

}  // namespace ds
