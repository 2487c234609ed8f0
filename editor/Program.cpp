#include "editor/Program.h"

#include "editor/MainLoop.h"
#include "editor/StatusRow.h"
#include "host/Host.h"

namespace ds {

namespace {

// Until the start-up dialog lands: straight into the editor with the start
// values of the editor state.
void startEditor(Editor& e) {
    auto& m = e.machine;
    m.functionKeyLineOff();
    m.setScreenMode(2);
    m.positionCursor(std::nullopt, std::nullopt, 0);
    m.writeColourSelect(e.state.foregroundColour);
    e.state.statusLegend = statusLegendText();
    for (int n = 1; n <= 10; ++n) m.setFunctionKeyString(n, "");
    showLegend(e);
}

}  // namespace

RunResult runProgram(Editor& e, const ProgramOptions&) {
    try {
        startEditor(e);
        runMainLoop(e, Resume::ShowCursor);
    } catch (const ProgramEnded&) {
        return RunResult{true};
    } catch (const NoMoreKeys&) {
        return RunResult{false};
    }
    return RunResult{false};
}

}  // namespace ds
