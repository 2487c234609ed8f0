#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/DesktopArguments.h"
#include "base/ProgramVersion.h"
#include "host/DataPlaces.h"
#include "host/FirstDrive.h"
#include "host/KeyRecorder.h"
#include "host/KeyScript.h"
#include "host/KeyScriptFile.h"
#include "host/PictureToOpen.h"
#include "host/sdl/DisplayCheck.h"
#include "host/sdl/SdlHost.h"
#include "program/Program.h"

namespace {

constexpr double kDefaultSpeed = 10;  // keys a second, about as fast as a person types
constexpr int kRecordingIncomplete = 3;

// Whether the recording is to go onto the script being played.
bool recordsOntoPlayed(const ds::DesktopArguments& a) {
    std::error_code ec;
    return !a.play.empty() && std::filesystem::equivalent(a.play, a.record, ec) && !ec;
}

// The keys of the script to play; false (said on standard error) when it
// cannot be read.
[[nodiscard]] bool readPlayedKeys(const std::string& path, std::vector<ds::KeyEvent>& keys, bool& extras) {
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

// The drive and the start-up answers for the picture named on the command
// line; false (said on standard error) when it cannot be opened so.
[[nodiscard]] bool openPicture(ds::DesktopArguments& a, std::vector<ds::KeyEvent>& typed) {
    if (!a.play.empty()) {
        std::fputs("dotsmith: a picture to open and --play do not go together: the key script answers the start\n",
                   stderr);
        return false;
    }
    auto open = ds::pictureToOpen(a.picture, a.window.drive);
    if (const auto* problem = std::get_if<std::string>(&open)) {
        std::fprintf(stderr, "dotsmith: %s\n", problem->c_str());
        return false;
    }
    auto& picture = std::get<ds::PictureToOpen>(open);
    a.window.drive = picture.drive.string();
    typed = std::move(picture.keys);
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

int run(const ds::DesktopArguments& a, std::unique_ptr<ds::KeyRecorder> recorder, std::vector<ds::KeyEvent> played,
        const std::vector<ds::KeyEvent>& typed) {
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
            if (program.monochrome) (void)recorder->note("the display was too small: replay with --monochrome");
            host->record(std::move(recorder));
        }
        host->play(std::move(played), a.speed > 0 ? a.speed : kDefaultSpeed);
        host->type(typed);
        ds::runProgram(*editor, program);
        const ds::RecordingEnd end = host->finishRecording();
        if (!end.message.empty()) std::fprintf(stderr, "dotsmith: %s\n", end.message.c_str());
        if (end.kind == ds::RecordingEnd::Kind::Incomplete) return kRecordingIncomplete;
    } catch (const ds::SdlError& e) {
        std::fprintf(stderr, "dotsmith: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a limit on file sizes a write fails and says so, rather than
    // ending the program with the drawing in it.
    std::signal(SIGXFSZ, SIG_IGN);
    ds::DesktopArguments a;
    a.window.drive.clear();
    switch (ds::parseDesktopArguments(argc, argv, a)) {
        case ds::DesktopRequest::Run: break;
        case ds::DesktopRequest::Help: std::printf("%s%s", ds::kDesktopUsage, ds::kDesktopHelp); return 0;
        case ds::DesktopRequest::Version: std::printf("dotsmith %s\n", ds::programVersion()); return 0;
        case ds::DesktopRequest::Wrong: std::fputs(ds::kDesktopUsage, stderr); return 2;
    }
    std::vector<ds::KeyEvent> played;
    bool playedExtras = false;
    if (!a.play.empty() && !readPlayedKeys(a.play, played, playedExtras)) return 2;
    // A script played runs as it was recorded, so that it shows what the
    // replay gives; the keys typed after it go on in the same program.
    a.extras = !a.noExtras && (a.play.empty() || playedExtras);
    std::vector<ds::KeyEvent> typed;
    if (!a.picture.empty() && !openPicture(a, typed)) return 2;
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
                                          {.replacesPlayed = recordsOntoPlayed(a), .extras = a.extras});
        if (!recorder) {
            std::fprintf(stderr, "dotsmith: %s\n", problem.c_str());
            return 1;
        }
    }
    const int status = run(a, std::move(recorder), std::move(played), typed);
    // Ended by a signal, once the drawing is kept: end as the signal would have.
    if (const int sig = ds::EndSignals::received()) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    return status;
}
