#include "program/Program.h"

#include "machine/Host.h"
#include "program/ErrorTrap.h"
#include "program/Startup.h"

namespace ds {

RunResult runProgram(Editor& e, const ProgramOptions& options) {
    installErrorTrap(e);
    try {
        startProgram(e, options);
    } catch (const ProgramEnded&) {
        return RunResult{true};
    } catch (const NoMoreKeys&) {
        return RunResult{false};
    }
}

}  // namespace ds
