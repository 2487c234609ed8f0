#include "editor/Program.h"

#include "host/Host.h"

namespace ds {

RunResult runProgram(Editor&, const ProgramOptions&) {
    // Placeholder until start-up and the main loop land.
    return RunResult{};
}

}  // namespace ds
