#include "program/MainLoop.h"

#include "editor/MainLoopTools.h"
#include "editor/StatusRow.h"
#include "lettering/LetteringKeyLoop.h"
#include "program/Dispatch.h"
#include "program/ErrorTrap.h"

namespace ds {

namespace {

Resume pollAndDispatch(Editor& e) {
    auto& keyboard = e.machine.keyboard;
    keyboard.closeRequestAsExit = true;
    const KeyString& k = waitForKey(e);
    keyboard.closeRequestAsExit = false;
    if (!k.isExtended()) return Resume::CheckLettering;
    e.state.scanCode = k.scanCode();
    const Tool tool = findTool(static_cast<std::uint8_t>(e.state.scanCode));
    if (tool == nullptr) return Resume::CheckLettering;
    return tool(e);
}

Resume afterJump(Editor& e, TrapTarget target) {
    switch (target) {
        case TrapTarget::StampEnding:
            e.machine.beep();
            return Resume::CheckLettering;
        case TrapTarget::LoopShowCoordinates:
            return Resume::ShowCoordinates;
        default:
            // A fixed step of a tool that is not running: the tool has ended.
            return Resume::ShowCoordinates;
    }
}

}  // namespace

Resume runLoopFrom(Editor& e, Resume at) {
    switch (at) {
        case Resume::EndProgram:
            programEnd(e);
        case Resume::ShowCursor:
            toggleCursorDot(e);
            [[fallthrough]];
        case Resume::ShowCoordinates:
            showCoordinates(e);
            [[fallthrough]];
        case Resume::CheckLettering:
            if (e.state.lettering.letteringActive) return letteringKeyLoop(e);
            [[fallthrough]];
        case Resume::PollKey:
            break;
    }
    return pollAndDispatch(e);
}

void runMainLoop(Editor& e, Resume at) {
    installErrorTrap(e);
    for (;;) {
        try {
            try {
                at = runLoopFrom(e, at);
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
