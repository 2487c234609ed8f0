#pragma once

#include "base/ProgramError.h"
#include "editor/EditorState.h"
#include "editor/FailingStep.h"
#include "editor/Resume.h"
#include "machine/Machine.h"

namespace ds {

struct Editor;
// The program's error trap, installed when the program starts; features
// reach it through runStep (editor/StepRunner.h), never by name.
using ErrorTrapHandler = void (*)(Editor&, int number, FailingStep step);

// The editor running on a machine: the machine plus the shared state.
struct Editor {
    explicit Editor(Machine& m) : machine(m) {}
    Machine& machine;
    EditorState state;
    ErrorTrapHandler errorTrap = nullptr;
    // What the program adds beyond the literal one (the page history, the
    // page kept at the end, ...): on where people draw, off for replays.
    bool extras = false;

    DisplayState& display() { return machine.display; }
};

}  // namespace ds
