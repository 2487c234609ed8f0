#include <optional>

#include "editor/StatusRow.h"
#include "patterns/PatternFile.h"
#include "patterns/PatternFileName.h"
#include "patterns/PatternTools.h"
#include "pictures/FileNameField.h"

namespace ds {

namespace {

// The prompt and the name field, until a name is given (nullopt on Esc).
// A name that is too long asks again, after the field's own beeps.
std::optional<std::string> askPatternFileName(Editor& e, const char* prompt) {
    for (;;) {
        statusPrompt(e, prompt);
        const NameFieldEnd end = fileNameField(e);
        if (end == NameFieldEnd::TooLong) continue;
        if (end == NameFieldEnd::Escaped) return std::nullopt;
        return patternFileName(e.state.files.nameField.enteredName);
    }
}

Resume endDialog(Editor& e) {
    restoreStatusRow(e);
    e.machine.beep();
    return Resume::ShowCoordinates;
}

}  // namespace

Resume savePatternTool(Editor& e) {
    while (const auto name = askPatternFileName(e, "SAVE PATTERN ")) {
        // Opening a name no file can have would end the program, with the
        // drawing; it is refused first, saying why. A device name goes on to
        // the open, which reports the device as not available.
        if (isBadFileName(*name)) {
            statusPrompt(e, "BAD FILE NAME!!");
            messagePause(e);
            continue;
        }
        if (writePatternFile(e, *name) == PatternFileEnd::Done) break;
    }
    return endDialog(e);
}

// A missing file ends the dialog in the error trap, which continues at
// LoopShowCoordinates itself.
Resume loadPatternTool(Editor& e) {
    while (const auto name = askPatternFileName(e, "LOAD PATTERN ")) {
        if (readPatternFile(e, *name) == PatternFileEnd::Done) break;
    }
    return endDialog(e);
}

}  // namespace ds
