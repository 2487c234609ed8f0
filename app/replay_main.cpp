#include <iostream>
#include <string>
#include <vector>

#include "host/DataPlaces.h"
#include "host/headless/ReplayCommand.h"

int main(int argc, char** argv) {
    // The drive stays the current directory (or --drive); help pages and
    // fonts missing there come from the installation.
    return ds::replayCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                             ds::installedDataBeside(ds::runningProgram()));
}
