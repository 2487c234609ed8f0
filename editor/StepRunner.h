#pragma once

#include <new>

#include "base/ProgramError.h"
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

// What a step run under the error trap came to, when the caller goes on
// after it: it ran, or it failed with a disk or device error that the trap
// has reported (IoFailed), and the interrupted file operation gives up or
// tries again.
enum class StepResult { Ran, IoFailed };

// Hands error `number` raised at `step` to the trap the program installed.
// Returns only for the device-error cases, the caller then going on as
// after an IoFailed step; otherwise throws TrapJump or ends the program.
// With no trap installed the error goes on up as it came.
inline void trapError(Editor& e, int number, FailingStep step) {
    if (!e.errorTrap) throw ProgramError(number);
    e.errorTrap(e, number, step);
}

// Runs one step under the error trap. An allocation that fails is error 7:
// once the step is unwound its memory is free again for the trap.
template <class F>
[[nodiscard]] StepResult runStep(Editor& e, FailingStep step, F&& f) {
    try {
        f();
        return StepResult::Ran;
    } catch (const ProgramError& err) {
        trapError(e, err.number, step);
    } catch (const std::bad_alloc&) {
        if (!e.errorTrap) throw;
        e.errorTrap(e, kOutOfMemory, step);
    }
    return StepResult::IoFailed;
}

}  // namespace ds
