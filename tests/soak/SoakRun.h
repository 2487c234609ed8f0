#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ds::soak {

struct SoakFigures {
    long keys = 0;
    long sessions = 0;       // runs of the program, from its title on
    long sessionsEnded = 0;  // of which the program ended by itself
    long faultsPlanned = 0;
    long faultsGiven = 0;          // host calls that were made to fail
    long savesSucceeded = 0;       // F2 saves that reached the restart question
    long savesFailed = 0;          // F2 saves that met a failing file call
    long picturesChecked = 0;      // saved pictures loaded back and compared
    long patternsChecked = 0;      // pattern files compared with the PatternImage
    long unchangedAfterFault = 0;  // key steps with a failed file call, no file harmed
    long oddEntries = 0;           // what the drive held that was no file, or far too big
    long versionsChecked = 0;      // replaced files whose previous bytes were found kept
};

struct SoakOutcome {
    SoakFigures figures;
    std::string failure;  // empty when every check held
};

// Runs the whole program on `keys` seeded random keys, on a drive that starts
// with the help pages and fonts from `dataDir`, with faults injected at random
// file steps. The program is started again whenever it ends. Checks the
// program at every key it waits for and the files after every save.
SoakOutcome runSoak(std::uint64_t seed, long keys, const std::filesystem::path& dataDir);

}  // namespace ds::soak
