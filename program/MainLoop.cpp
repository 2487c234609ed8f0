#include "program/MainLoop.h"

#include <memory>

#include "editor/FiledDrawing.h"
#include "editor/MainLoopTools.h"
#include "editor/StatusRow.h"
#include "history/UndoRedo.h"
#include "lettering/LetteringKeyLoop.h"
#include "program/Dispatch.h"
#include "program/ErrorTrap.h"

namespace ds {

namespace {

constexpr char kCtrlY = 25, kCtrlZ = 26;

Resume pollAndDispatch(Editor& e, PageHistory* history) {
    auto& keyboard = e.machine.keyboard;
    keyboard.closeRequestAsExit = true;
    const KeyString k = waitForKeyOrPoint(e);
    keyboard.closeRequestAsExit = false;
    if (history && k.size() == 1 && k[0] == kCtrlZ) return undoTool(e, *history);
    if (history && k.size() == 1 && k[0] == kCtrlY) return redoTool(e, *history);
    if (!k.isExtended()) return Resume::CheckLettering;
    e.state.scanCode = k.scanCode();
    if (isPointKeyString(k)) return pointerMoveTool(e);
    const Tool tool = findTool(static_cast<std::uint8_t>(e.state.scanCode));
    if (tool == nullptr) return Resume::CheckLettering;
    return tool(e);
}

Resume afterJump(Editor& e, TrapTarget target) {
    switch (target) {
        case TrapTarget::StampEnding: e.machine.beep(); return Resume::CheckLettering;
        case TrapTarget::LoopShowCoordinates: return Resume::ShowCoordinates;
        default:
            // A fixed step of a tool that is not running: the tool has ended.
            return Resume::ShowCoordinates;
    }
}

// What the window says of the picture, told to the host when it changes.
struct ShownStatus {
    std::string name;
    bool unsaved = false;
    bool told = false;
};

// Whether the pass that just ended was a key that never draws and asks
// nothing (a cursor move above all): then the page needs no look. The last
// key read is then the key dispatched; a tool that asked has read others.
bool drewNothing(const Editor& e) {
    const KeyString& k = e.machine.keyboard.lastTaken;
    const EditorState& s = e.state;
    if (k.size() != 2 || static_cast<std::uint8_t>(k[1]) != s.scanCode) return false;
    switch (static_cast<std::uint8_t>(k[1])) {
        case scan::Up:
        case scan::Down:
        case scan::Left:
        case scan::Right:
        case scan::Home:
        case scan::PgUp:
        case scan::End:
        case scan::PgDn:
        case scan::F1:
        case scan::F8:
        case scan::F9:
        case scan::CtrlF5:
        case scan::AltS:
        case scan::CtrlF7:
        case kPointScan: return true;
        default: return false;
    }
}

// Between tools, with the extras: a changed drawing is a step of the
// history, and the window hears of the picture's name and unsaved changes.
void afterTool(Editor& e, PageHistory& history, ShownStatus& shown) {
    if (e.state.lettering.letteringActive) return;  // a session is one step
    if (shown.told && drewNothing(e)) return;
    recordDrawing(e, history);
    const std::string& name = e.state.files.pictureName;
    const bool unsaved = drawingUnsaved(e);
    if (shown.told && shown.name == name && shown.unsaved == unsaved) return;
    shown = ShownStatus{name, unsaved, true};
    e.machine.host().showPictureStatus(name, unsaved);
}

}  // namespace

Resume runLoopFrom(Editor& e, Resume at, PageHistory* history) {
    switch (at) {
        case Resume::EndProgram: programEnd(e);
        case Resume::ShowCursor: toggleCursorDot(e); [[fallthrough]];
        case Resume::ShowCoordinates: showCoordinates(e); [[fallthrough]];
        case Resume::CheckLettering:
            if (e.state.lettering.letteringActive) return letteringKeyLoop(e);
            [[fallthrough]];
        case Resume::PollKey: break;
    }
    return pollAndDispatch(e, history);
}

void runMainLoop(Editor& e, Resume at) {
    installErrorTrap(e);
    noteDrawingFiled(e);
    std::unique_ptr<PageHistory> history;
    if (e.extras) history = std::make_unique<PageHistory>(startHistory(e));
    ShownStatus shown;
    for (;;) {
        if (history) afterTool(e, *history, shown);
        try {
            try {
                at = runLoopFrom(e, at, history.get());
            } catch (const ProgramError& err) {
                errorTrap(e, err.number, toolStep(e.state.scanCode));
                at = Resume::ShowCoordinates;
            } catch (const std::bad_alloc&) {
                errorTrap(e, kOutOfMemory, toolStep(e.state.scanCode));
                at = Resume::ShowCoordinates;
            }
        } catch (const TrapJump& jump) {
            at = afterJump(e, jump.target);
        }
    }
}

}  // namespace ds
