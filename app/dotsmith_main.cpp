#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/ProgramVersion.h"
#include "host/DataPlaces.h"
#include "host/FirstDrive.h"
#include "host/KeyRecorder.h"
#include "host/KeyScript.h"
#include "host/KeyScriptFile.h"
#include "host/sdl/DisplayCheck.h"
#include "host/sdl/SdlHost.h"
#include "program/Program.h"

namespace {

constexpr const char* kUsage =
    "usage: dotsmith [--drive DIR] [--integer-scale] [--fullscreen] [--window WIDTHxHEIGHT]\n"
    "                [--bell auto|both|none] [--video auto|gpu|cpu] [--record FILE]\n"
    "                [--play FILE [--speed N]] [--dump-original] [--no-extras]\n"
    "       dotsmith --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "A keyboard-driven drawing program for one 640 x 200 page of one-bit pixels,\n"
    "in a window at the 4:3 shape of an old colour monitor. Alt-H in the program\n"
    "shows its help pages.\n"
    "\n"
    "  --drive DIR           the drive directory (default: ~/DOTSMITH, made the\n"
    "                        first time)\n"
    "  --integer-scale       scale by whole numbers only: every pixel the same size\n"
    "  --fullscreen          start in full screen\n"
    "  --window WIDTHxHEIGHT the window's size at the start\n"
    "  --bell auto|both|none when the border flashes for a beep: when it is not\n"
    "                        heard (auto, the default), always, or never (and the\n"
    "                        sound starts off)\n"
    "  --video auto|gpu|cpu  how the window is drawn: by an SDL renderer (gpu), or\n"
    "                        by the program into the window, only what changed\n"
    "                        sent (cpu); auto, the default: the renderer where a\n"
    "                        graphics processor draws for it\n"
    "  --record FILE         write every key the program receives into FILE, as a\n"
    "                        key script of dotsmith-replay\n"
    "  --play FILE           give the program the keys of the key script FILE\n"
    "                        first, then hand the keyboard to you\n"
    "  --speed N             play N keys a second (default 10, at most 1000)\n"
    "  --dump-original       Print Screen also keeps the 640 x 200 original beside\n"
    "                        the 4:3 picture it saves\n"
    "  --no-extras           the literal program: no Ctrl-Z and Ctrl-Y, no page\n"
    "                        kept at the end, no DEFAULT.PIC on a new drive\n"
    "  --help                this text\n"
    "  --version             the version\n"
    "\n"
    "Exit status:\n"
    "  0  the program ended normally\n"
    "  1  no display, or the window, the drive directory (HOME not set or not\n"
    "     writable) or the recording could not be made\n"
    "  2  a wrong command line, a --drive directory that does not exist, or a key\n"
    "     script to play that cannot be read\n";

constexpr double kDefaultSpeed = 10;   // keys a second, about as fast as a person types
constexpr double kHighestSpeed = 1000;

struct Arguments {
    ds::SdlOptions window;
    std::string record, play;
    double speed = 0;  // 0: not given
    bool noExtras = false;
    bool extras = true;  // decided once the script to play is read
};

bool parseSpeed(const char* text, double& speed) {
    char* end = nullptr;
    speed = std::strtod(text, &end);
    return end != text && *end == '\0' && speed > 0 && speed <= kHighestSpeed;
}

enum class Request { Run, Help, Version, Wrong };

Request parseArguments(int argc, char** argv, Arguments& a) {
    ds::SdlOptions& o = a.window;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            return Request::Help;
        } else if (arg == "--version") {
            return Request::Version;
        } else if (arg == "--no-extras") {
            a.noExtras = true;
        } else if (arg == "--dump-original") {
            o.dumpOriginal = true;
        } else if (arg == "--integer-scale") {
            o.integerScaling = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--drive" && hasValue) {
            o.drive = argv[++i];
        } else if (arg == "--window" && hasValue &&
                   std::sscanf(argv[++i], "%dx%d", &o.windowWidth, &o.windowHeight) == 2 &&
                   o.windowWidth > 0 && o.windowHeight > 0) {
        } else if (arg == "--bell" && hasValue) {
            const auto mode = ds::bellModeNamed(argv[++i]);
            if (!mode) return Request::Wrong;
            o.bell = *mode;
        } else if (arg == "--video" && hasValue) {
            const auto path = ds::videoPathNamed(argv[++i]);
            if (!path) return Request::Wrong;
            o.video = *path;
        } else if ((arg == "--record" || arg == "--play") && hasValue && *argv[i + 1]) {
            (arg == "--record" ? a.record : a.play) = argv[++i];
        } else if (arg == "--speed" && hasValue && parseSpeed(argv[++i], a.speed)) {
        } else {
            return Request::Wrong;
        }
    }
    return a.speed == 0 || !a.play.empty() ? Request::Run : Request::Wrong;
}

// The keys of the script to play; false (said on standard error) when it
// cannot be read.
bool readPlayedKeys(const std::string& path, std::vector<ds::KeyEvent>& keys, bool& extras) {
    try {
        keys = ds::readKeyScript(path, extras);
    } catch (const ds::KeyScriptUnreadable& e) {
        std::fprintf(stderr, "dotsmith: cannot read key script '%s': %s\n", path.c_str(), e.what());
        return false;
    } catch (const ds::KeyScriptError& e) {
        std::fprintf(stderr, "dotsmith: %s: %s\n", path.c_str(), e.what());
        return false;
    }
    return true;
}

// Without --drive, pictures go to a folder of the user's own wherever the
// program is started from; the help pages and fonts come from the
// installation unless the user has their own there. 0 when the drive is
// there, else the exit status.
int findDrive(std::string& drive, bool extras) {
    if (drive.empty()) {
        std::string problem;
        bool made = false;
        const auto personal = ds::personalDrive(std::getenv("HOME"), problem, &made);
        if (!personal) {
            std::fprintf(stderr, "dotsmith: %s\n", problem.c_str());
            return 1;
        }
        drive = personal->string();
        if (made && extras && !ds::startNewDrive(*personal))
            std::fprintf(stderr, "dotsmith: cannot write DEFAULT.PIC into '%s'\n", drive.c_str());
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(drive, ec)) {
        std::fprintf(stderr, "dotsmith: drive directory '%s' not found\n", drive.c_str());
        return 2;
    }
    return 0;
}

int run(const Arguments& a, std::unique_ptr<ds::KeyRecorder> recorder,
        std::vector<ds::KeyEvent> played) {
    try {
        auto host = std::make_unique<ds::SdlHost>(a.window);
        auto machine = std::make_unique<ds::Machine>(*host);
        host->attachKeyboard(&machine->keyboard);
        machine->fileSystem.setDriveDirectory(a.window.drive);
        machine->fileSystem.setInstalledDataDirectory(ds::installedDataBeside(ds::runningProgram()));
        auto editor = std::make_unique<ds::Editor>(*machine);
        ds::ProgramOptions program;
        // A desktop without room for the screen is refused by the program
        // itself, as a display it cannot use.
        program.monochrome = !host->showsScreen();
        program.extras = a.extras;
        if (recorder) {
            if (program.monochrome) recorder->note("the display was too small: replay with --monochrome");
            host->record(std::move(recorder));
        }
        host->play(std::move(played), a.speed > 0 ? a.speed : kDefaultSpeed);
        ds::runProgram(*editor, program);
    } catch (const ds::SdlError& e) {
        std::fprintf(stderr, "dotsmith: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments a;
    a.window.drive.clear();
    switch (parseArguments(argc, argv, a)) {
        case Request::Run: break;
        case Request::Help: std::printf("%s%s", kUsage, kHelp); return 0;
        case Request::Version: std::printf("dotsmith %s\n", ds::programVersion()); return 0;
        case Request::Wrong: std::fputs(kUsage, stderr); return 2;
    }
    std::vector<ds::KeyEvent> played;
    bool playedExtras = false;
    if (!a.play.empty() && !readPlayedKeys(a.play, played, playedExtras)) return 2;
    // A script played runs as it was recorded, so that it shows what the
    // replay gives; the keys typed after it go on in the same program.
    a.extras = !a.noExtras && (a.play.empty() || playedExtras);
    // Nothing is made before it is clear that a window can be shown.
    const ds::DisplayCheck display;
    if (display.problem()) {
        std::fprintf(stderr, "dotsmith: %s\n", display.problem()->c_str());
        return 1;
    }
    if (const int status = findDrive(a.window.drive, a.extras)) return status;
    std::unique_ptr<ds::KeyRecorder> recorder;
    if (!a.record.empty()) {
        std::string problem;
        recorder = ds::KeyRecorder::start(a.record, ds::programVersion(), std::time(nullptr), problem,
                                          a.extras);
        if (!recorder) {
            std::fprintf(stderr, "dotsmith: %s\n", problem.c_str());
            return 1;
        }
    }
    const int status = run(a, std::move(recorder), std::move(played));
    // Ended by a signal, once the drawing is kept: end as the signal would have.
    if (const int sig = ds::EndSignals::received()) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    return status;
}
