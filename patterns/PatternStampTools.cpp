#include "editor/StatusRow.h"
#include "editor/StepRunner.h"
#include "patterns/PatternStamp.h"
#include "patterns/PatternTools.h"

namespace ds {

namespace {

// Exclusive-or keeps the dotted pixel marked, so only the other actions
// hide the CursorDot around the stamp. A stamp that does not fit goes to the
// error trap, which hands the rest of the ending back here.
Resume stampTool(Editor& e, StampAction action) {
    const bool hideDot = action != StampAction::Xor;
    if (hideDot) toggleCursorDot(e);
    try {
        // The trap never comes back from this step: a stamp that does not
        // fit jumps to the ending below.
        (void)runStep(e, toolStep(e.state.scanCode),
                      [&] { stampPattern(e.display(), e.state.cursor, e.state.patterns.patternImage, action); });
    } catch (const TrapJump& jump) {
        if (jump.target != TrapTarget::StampEnding) throw;
    }
    if (hideDot) toggleCursorDot(e);
    e.machine.beep();
    return Resume::CheckLettering;
}

}  // namespace

Resume xorStampTool(Editor& e) { return stampTool(e, StampAction::Xor); }
Resume andStampTool(Editor& e) { return stampTool(e, StampAction::And); }
Resume orStampTool(Editor& e) { return stampTool(e, StampAction::Or); }

}  // namespace ds
