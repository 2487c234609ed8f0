/*
 * Runs the lettering mode as a chain of steps, each of which names the next one or hands back the
 * point where the main loop resumes. Both entries share runLettering and differ only in the first
 * step: the tool starts at the font prompt, the key loop at the next key.
 */
#include "lettering/LetteringMode.h"

#include "editor/StepRunner.h"
#include "lettering/LetteringKeyLoop.h"
#include "lettering/LetteringSteps.h"
#include "lettering/SelectFont.h"

namespace ds {

namespace {

LetteringNext runStepOf(Editor& e, LetteringStep step) {
    switch (step) {
        case LetteringStep::LetteringStart: return letteringStart(e);
        case LetteringStep::LetteringResume: return letteringResume(e);
        case LetteringStep::LetteringKeyLoop: return letteringKey(e);
        case LetteringStep::LeaveLettering: return leaveLettering(e);
        case LetteringStep::LetterColourQuestion: return letterColourQuestion(e);
        case LetteringStep::SelectFont: return selectFont(e);
    }
    return LetteringNext::at(LetteringStep::LetteringKeyLoop);
}

}  // namespace

Resume runLettering(Editor& e, LetteringStep from) {
    LetteringNext next = LetteringNext::at(from);
    while (next.inMode) {
        // The try stands inside the loop so that a jump to the font prompt goes on with the mode;
        // a jump to any other target leaves it and unwinds to the caller.
        try {
            next = runStepOf(e, next.step);
        } catch (const TrapJump& jump) {
            // The font prompt is ours: a font-file error comes back to it.
            if (jump.target != TrapTarget::SelectFont) throw;
            next = LetteringNext::at(LetteringStep::SelectFont);
        }
    }
    return next.resume;
}

Resume letteringTool(Editor& e) { return runLettering(e, LetteringStep::SelectFont); }

Resume letteringKeyLoop(Editor& e) { return runLettering(e, LetteringStep::LetteringKeyLoop); }

}  // namespace ds
