#include "host/web/browser/WebSession.h"

#include <emscripten.h>

#include <memory>

#include "program/Program.h"

namespace ds {
namespace {

EM_JS(void, pageProgramEnded, (), { Module.dotsmithHost.programEnded(); });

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
    runProgram(s.editor, ProgramOptions{});
    s.ended = true;
    pageProgramEnded();
}

}  // namespace ds
