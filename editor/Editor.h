#pragma once

#include "display/BasicError.h"
#include "display/Machine.h"
#include "editor/EditorState.h"
#include "editor/Resume.h"

namespace ds {

// The editor running on a machine: the machine plus the shared state.
struct Editor {
    explicit Editor(Machine& m) : machine(m) {}
    Machine& machine;
    EditorState state;

    DisplayState& display() { return machine.display; }
};

}  // namespace ds
