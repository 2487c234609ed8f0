/*
 * Runs the editor from its start and turns the exception that ends it into a result, after giving
 * an unsaved drawing the chance to be kept.
 */
#include "program/Program.h"

#include <new>

#include "machine/Host.h"
#include "program/ErrorTrap.h"
#include "program/KeptPage.h"
#include "program/Startup.h"

namespace ds {

RunResult runProgram(Editor& e, const ProgramOptions& options) {
    installErrorTrap(e);
    e.extras = options.extras;
    // What saves killed half way in earlier runs left behind.
    e.machine.fileSystem.removeLeftovers();
    try {
        try {
            startProgram(e, options);
        } catch (const std::bad_alloc&) {
            // Ends by throwing ProgramEnded, which the outer try catches; hence the two levels.
            endOutOfMemory(e);
        }
    } catch (const ProgramEnded&) {
        keepUnsavedDrawing(e);
        return RunResult{true};
    } catch (const EndRequested&) {
        keepUnsavedDrawing(e);
        return RunResult{true};
    } catch (const NoMoreKeys&) {
        return RunResult{false};
    }
}

}  // namespace ds
