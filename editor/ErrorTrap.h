#pragma once

#include "editor/Editor.h"
#include "editor/FailingStep.h"

namespace ds {

// Fixed steps the error trap continues at. Each is caught only by the
// function that owns that step.
enum class TrapTarget {
    StampEnding,          // main loop: beep, then LoopCheckLettering
    LoopShowCoordinates,  // main loop
    StartupDialog,        // start-up
    LoadPictureDialog,    // the Ctrl-F1 dialog, from its first step
    LeaveHelp,            // the help viewer
    SelectFont,           // font selection, from its first step
};

struct TrapJump {
    TrapTarget target;
};

// Handles error `number` raised at `step`. Returns only for the device-error
// cases (IoFailed is then 1 and the caller goes on with its next step);
// otherwise throws TrapJump, or ProgramEnded after the final screen.
void errorTrap(Editor& e, int number, FailingStep step);

// Runs one step under the error trap.
template <class F>
void runStep(Editor& e, FailingStep step, F&& f) {
    try {
        f();
    } catch (const BasicError& err) {
        errorTrap(e, err.number, step);
    }
}

// "PRESS ANY KEY TO RETURN TO SYSTEM", a key, then the end of the program.
[[noreturn]] void returnToSystem(Editor& e);

}  // namespace ds
