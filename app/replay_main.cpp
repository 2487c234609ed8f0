#include <iostream>
#include <string>
#include <vector>

#include "host/headless/ReplayCommand.h"

int main(int argc, char** argv) {
    return ds::replayCommand(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
