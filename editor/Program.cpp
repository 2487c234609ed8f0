/*
 * Runs the program and turns the exception that ends it into a result: true for ProgramEnded,
 * false for NoMoreKeys.
 */
#include "editor/Program.h"

#include "editor/Startup.h"
#include "host/Host.h"

namespace ds {

RunResult runProgram(Editor& e, const ProgramOptions& options) {
    try {
        startProgram(e, options);
    } catch (const ProgramEnded&) {
        return RunResult{true};
    } catch (const NoMoreKeys&) {
        return RunResult{false};
    }
}

}  // namespace ds
