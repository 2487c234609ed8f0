#pragma once

#include "editor/Editor.h"

namespace ds {

struct ProgramOptions {
    bool monochrome = false;  // the adapter check sees a monochrome display
    bool extras = false;      // the additions beyond the literal program
};

struct RunResult {
    bool ended = false;  // the program ended by itself (not for want of keys)
};

// Runs the whole program from its entry until it ends or the host has no keys.
RunResult runProgram(Editor& editor, const ProgramOptions& options);

}  // namespace ds
