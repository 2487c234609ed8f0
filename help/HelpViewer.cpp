#include "help/HelpViewer.h"

#include <optional>
#include <string>

#include "editor/StatusRow.h"
#include "editor/StepRunner.h"
#include "help/ScreenStash.h"

namespace ds {

namespace {

constexpr int kHelpFile = 1;
constexpr int kHelpPages = 10;
constexpr int kFirstBodyRow = 5;
constexpr int kLastBodyRow = 24;
constexpr int kFooterRow = 25;
constexpr int kRetryPromptRow = 18;

std::string helpFileNameFor(int page) { return "DSM-" + std::to_string(page) + ".HLP"; }

// One item of the open page; nothing when a device error stopped it.
std::optional<std::string> readLine(Editor& e) {
    std::string line;
    const auto read = [&] { line = e.machine.fileSystem.readString(kHelpFile, QuotedBlanks::Keep); };
    if (runStep(e, FailingStep::HelpRead, read) == StepResult::IoFailed) return std::nullopt;
    return line;
}

// Whether the page ends after the item just read; nothing when a device
// error stopped the test.
std::optional<bool> atEnd(Editor& e) {
    bool end = false;
    const auto test = [&] { end = e.machine.fileSystem.atEndOfFile(kHelpFile); };
    if (runStep(e, FailingStep::HelpRead, test) == StepResult::IoFailed) return std::nullopt;
    return end;
}

// Shows the open page: title, second line, body and footer. False when a
// device error interrupted the reading.
bool showOpenPage(Editor& e) {
    auto& m = e.machine;
    std::optional<std::string> line = readLine(e);
    if (!line) return false;
    m.printText(*line);
    m.writeChar('\r');
    m.positionCursor(3, 1);
    if (!(line = readLine(e))) return false;
    m.printText(*line);
    m.writeChar('\r');
    int row = kFirstBodyRow;
    for (;;) {
        if (!(line = readLine(e))) return false;
        const std::optional<bool> last = atEnd(e);
        if (!last) return false;
        if (*last) break;
        // Items beyond the 20 body rows are read but not shown.
        if (row > kLastBodyRow) continue;
        m.positionCursor(row, 1);
        m.printText(*line);
        row = m.cursorRow() + 1;
    }
    m.fileSystem.closeAllFiles();
    m.positionCursor(kFooterRow, 1);
    m.printText(*line);
    return true;
}

// After a disk or device error: the message stands on row 25. Trying again
// at once, with no key between, would never end on a drive that stays
// unready, so the user chooses. True to try again.
bool askToRetry(Editor& e) {
    auto& m = e.machine;
    m.fileSystem.closeAllFiles();
    m.positionCursor(kRetryPromptRow, 1);
    m.beep();
    m.printText("PRESS ANY KEY TO TRY AGAIN   Esc > LEAVE HELP");
    return !isEsc(waitForKey(e));
}

// The page after a paging key: "-" and "+" go round the ten.
std::optional<int> pagedTo(const KeyString& k, int page) {
    if (k == "-") return page - 1 < 1 ? kHelpPages : page - 1;
    if (k == "+") return page + 1 > kHelpPages ? 1 : page + 1;
    return std::nullopt;
}

// Opens and shows `page`, then waits for a paging key: gives the page it
// names, or nothing when the viewer is to be left.
std::optional<int> helpOpenPage(Editor& e, int page) {
    auto& m = e.machine;
    const std::string fileName = helpFileNameFor(page);
    const auto open = [&] { m.fileSystem.openFile(kHelpFile, fileName, FileMode::Input); };
    for (;;) {
        if (runStep(e, FailingStep::HelpOpen, open) == StepResult::Ran && showOpenPage(e)) break;
        if (!askToRetry(e)) return std::nullopt;
        m.clearScreen();
    }
    for (;;) {
        const KeyString k = waitForKey(e);
        if (isEsc(k)) return std::nullopt;
        if (const std::optional<int> next = pagedTo(k, page)) {
            m.clearScreen();
            return next;
        }
    }
}

void leaveHelp(Editor& e) {
    restoreDrawing(e);
    e.machine.writeColourSelect(e.state.foregroundColour);
}

}  // namespace

void helpViewer(Editor& e, int page) {
    auto& m = e.machine;
    auto& shown = e.state.help.page;
    shown = page;
    stashDrawing(e);
    m.setTextColours(14, 1);
    m.clearScreen();
    try {
        while (const std::optional<int> next = helpOpenPage(e, shown)) shown = *next;
    } catch (const TrapJump& jump) {
        // Any other target lies outside the viewer: the drawing comes back
        // before the program goes there.
        leaveHelp(e);
        if (jump.target != TrapTarget::LeaveHelp) throw;
        return;
    }
    leaveHelp(e);
}

}  // namespace ds
