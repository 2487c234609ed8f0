#include "host/headless/ReplayCommand.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "host/FileOutput.h"
#include "host/KeyScript.h"
#include "host/KeyScriptFile.h"
#include "host/ScreenPng.h"
#include "host/headless/ReplaySession.h"
#include "host/headless/StateJson.h"
#include "host/headless/TextDump.h"

namespace ds {

namespace {

constexpr std::string_view kUsage =
    "usage: dotsmith-replay --keys FILE [--drive DIR] [--canvas OUT.bin] [--screen OUT.png]\n"
    "                       [--text OUT.txt] [--state OUT.json] [--monochrome]\n";

struct Arguments {
    std::string keys, canvas, screen, text, state;
    ReplayOptions replay;
};

std::optional<Arguments> parseArguments(const std::vector<std::string>& args, std::ostream& err) {
    Arguments a;
    bool haveKeys = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& opt = args[i];
        if (opt == "--monochrome") {
            a.replay.monochrome = true;
            continue;
        }
        std::string* target = opt == "--keys"     ? &a.keys
                              : opt == "--drive"  ? &a.replay.drive
                              : opt == "--canvas" ? &a.canvas
                              : opt == "--screen" ? &a.screen
                              : opt == "--text"   ? &a.text
                              : opt == "--state"  ? &a.state
                                                  : nullptr;
        if (!target) {
            err << "dotsmith-replay: unknown option '" << opt << "'\n" << kUsage;
            return std::nullopt;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            err << "dotsmith-replay: " << opt << " needs a value\n" << kUsage;
            return std::nullopt;
        }
        *target = args[++i];
        haveKeys = haveKeys || target == &a.keys;
    }
    if (!haveKeys) {
        err << "dotsmith-replay: --keys FILE is required\n" << kUsage;
        return std::nullopt;
    }
    return a;
}

bool writeOutputs(const Arguments& a, ReplaySession& session, const RunResult& result,
                  std::ostream& err) {
    const DisplayState& display = session.machine.display;
    bool ok = true;
    auto report = [&](bool written, const std::string& path) {
        if (!written) err << "dotsmith-replay: cannot write '" << path << "'\n";
        ok = ok && written;
    };
    if (!a.canvas.empty()) {
        const auto& bytes = display.canvas.bytes;
        report(writeWholeFile(a.canvas, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                         bytes.size())),
               a.canvas);
    }
    if (!a.screen.empty()) report(writeScreenPng(a.screen, display, ScreenShape::Stored), a.screen);
    if (!a.text.empty()) report(writeWholeFile(a.text, textDump(display)), a.text);
    if (!a.state.empty())
        report(writeWholeFile(a.state, stateJson(session.editor, result)), a.state);
    return ok;
}

}  // namespace

int replayCommand(const std::vector<std::string>& args, std::ostream& err,
                  const std::filesystem::path& installedData) {
    auto parsed = parseArguments(args, err);
    if (!parsed) return kReplayBadInput;
    parsed->replay.installedData = installedData;
    const Arguments& a = *parsed;
    std::error_code ec;
    if (!std::filesystem::is_directory(a.replay.drive, ec)) {
        err << "dotsmith-replay: drive directory '" << a.replay.drive << "' not found\n";
        return kReplayBadInput;
    }
    std::vector<KeyEvent> keys;
    try {
        keys = readKeyScript(a.keys);
    } catch (const KeyScriptUnreadable& e) {
        err << "dotsmith-replay: cannot read key script '" << a.keys << "': " << e.what() << "\n";
        return kReplayBadInput;
    } catch (const KeyScriptError& e) {
        err << "dotsmith-replay: " << a.keys << ": " << e.what() << "\n";
        return kReplayBadInput;
    }
    // The session holds the whole machine; keep it off the stack.
    auto session = std::make_unique<ReplaySession>(std::move(keys));
    const RunResult result = session->run(a.replay);
    return writeOutputs(a, *session, result, err) ? kReplayOk : kReplayOutputFailed;
}

}  // namespace ds
