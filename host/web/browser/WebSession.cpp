#include "host/web/browser/WebSession.h"

#include <emscripten.h>

#include <exception>
#include <filesystem>

#include "host/FirstDrive.h"
#include "program/Program.h"

namespace ds {
namespace {

// `why` is null for an orderly end.
// JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, pageProgramEnded, (const char* why), {
    Module.dotsmithHost.programEnded(why ? UTF8ToString(why) : null);
});
// clang-format on

// The page is where people draw: the extras are on unless its address asks
// for the literal program (index.html?no-extras).
// JavaScript, which clang-format would break.
// clang-format off
EM_JS(int, pageWantsExtras, (), {
    return new URLSearchParams(location.search).has('no-extras') ? 0 : 1;
});
// clang-format on

// A browser whose drive is empty (the first visit, or after its data was
// cleared) starts as a new drive does.
void startDriveIfEmpty() {
    std::error_code ec;
    if (std::filesystem::is_empty(kWebDrive, ec) && !ec) startNewDrive(kWebDrive);
}

}  // namespace

WebSession& webSession() {
    // Made once and never destroyed: the page's calls may come after the
    // program has ended.
    static WebSession* session = new WebSession;
    return *session;
}

void runWebProgram() {
    WebSession& s = webSession();
    s.host.keyboard().attach(&s.machine.keyboard);
    s.machine.fileSystem.setDriveDirectory(kWebDrive);
    s.machine.fileSystem.setInstalledDataDirectory(kWebInstalledData);
    const bool extras = pageWantsExtras() != 0;
    if (extras) startDriveIfEmpty();
    try {
        ProgramOptions options;
        options.extras = extras;
        runProgram(s.editor, options);
    } catch (const std::exception& e) {
        // A fault of the program itself: the page says so rather than freeze.
        pageProgramEnded(e.what());
        return;
    }
    pageProgramEnded(nullptr);
}

}  // namespace ds
