/*
 * Points the machine's file system at the replay's directories before the program starts, then
 * turns the two exceptions that can cut the run short into ordinary results.
 */
#include "host/headless/ReplaySession.h"

namespace ds {

RunResult ReplaySession::run(const ReplayOptions& options) {
    machine.fileSystem.setDriveDirectory(options.drive);
    machine.fileSystem.setInstalledDataDirectory(options.installedData);
    ProgramOptions program;
    program.monochrome = options.monochrome;
    program.extras = options.extras;
    try {
        return runProgram(editor, program);
    } catch (const NoMoreKeys&) {
        return RunResult{false};
    } catch (const ProgramEnded&) {
        return RunResult{true};
    }
}

}  // namespace ds
