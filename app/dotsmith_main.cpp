#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/DataPlaces.h"
#include "host/sdl/SdlHost.h"
#include "program/Program.h"

namespace {

constexpr const char* kUsage =
    "usage: dotsmith [--drive DIR] [--integer-scale] [--fullscreen] [--window WIDTHxHEIGHT]\n";

bool parseArguments(int argc, char** argv, ds::SdlOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--integer-scale") {
            o.integerScaling = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--drive" && i + 1 < argc) {
            o.drive = argv[++i];
        } else if (a == "--window" && i + 1 < argc &&
                   std::sscanf(argv[++i], "%dx%d", &o.windowWidth, &o.windowHeight) == 2 &&
                   o.windowWidth > 0 && o.windowHeight > 0) {
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ds::SdlOptions options;
    options.drive.clear();
    if (!parseArguments(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Without --drive, pictures go to a folder of the user's own wherever
    // the program is started from; the help pages and fonts come from the
    // installation unless the user has their own there.
    if (options.drive.empty()) {
        std::string problem;
        const auto personal = ds::personalDrive(std::getenv("HOME"), problem);
        if (!personal) {
            std::fprintf(stderr, "dotsmith: %s\n", problem.c_str());
            return 1;
        }
        options.drive = personal->string();
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.drive, ec)) {
        std::fprintf(stderr, "dotsmith: drive directory '%s' not found\n", options.drive.c_str());
        return 2;
    }
    try {
        auto host = std::make_unique<ds::SdlHost>(options);
        auto machine = std::make_unique<ds::Machine>(*host);
        host->attachKeyboard(&machine->keyboard);
        machine->fileSystem.setDriveDirectory(options.drive);
        machine->fileSystem.setInstalledDataDirectory(ds::installedDataBeside(ds::runningProgram()));
        auto editor = std::make_unique<ds::Editor>(*machine);
        ds::ProgramOptions program;
        // A desktop without room for the screen is refused by the program
        // itself, as a display it cannot use.
        program.monochrome = !host->showsScreen();
        ds::runProgram(*editor, program);
    } catch (const ds::SdlError& e) {
        std::fprintf(stderr, "dotsmith: %s\n", e.what());
        return 1;
    }
    return 0;
}
