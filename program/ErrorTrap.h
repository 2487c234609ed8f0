#pragma once

#include "editor/StepRunner.h"

namespace ds {

// Handles error `number` raised at `step`. Returns only for the device-error
// cases, once reported (the step's result is then IoFailed and the caller
// goes on with its next step); otherwise throws TrapJump, or ProgramEnded
// after the final screen.
void errorTrap(Editor& e, int number, FailingStep step);

// The final screen for an allocation that failed outside every step, with
// the drawing saved first.
[[noreturn]] void endOutOfMemory(Editor& e);

// "PRESS ANY KEY TO RETURN TO SYSTEM", a key, then the end of the program.
[[noreturn]] void returnToSystem(Editor& e);

// Makes errorTrap the trap that runStep and trapError hand errors to.
inline void installErrorTrap(Editor& e) { e.errorTrap = errorTrap; }

}  // namespace ds
