/*
 * Runs the replay command from its arguments to its exit status. The command line, the drive
 * directory and the key script are checked in that order, and a fault in one of them ends the
 * command before a session exists or an output is opened. The session then runs to its end, with
 * the movie, if asked for, watching each screen presented. The other outputs are made afterwards
 * from the state the session is left in, so the session must live until writeOutputs() returns.
 */
#include "host/headless/ReplayCommand.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>

#include "base/ProgramVersion.h"
#include "host/FileOutput.h"
#include "host/KeyScript.h"
#include "host/KeyScriptFile.h"
#include "host/ScreenPng.h"
#include "host/headless/MovieOutput.h"
#include "host/headless/ReplaySession.h"
#include "host/headless/StateJson.h"
#include "host/headless/TextDump.h"

namespace ds {

namespace {

// The movie's time comes from both the host's clock and the count of keys taken. The frames during
// the run and the closing one both use this function, so that they lie on one time line.
double movieClock(ReplaySession& session) {
    return ScreenMovie::clockMs(session.host.nowMs(), session.host.keysTaken());
}

constexpr std::string_view kUsage =
    "usage: dotsmith-replay --keys FILE [--drive DIR] [--canvas OUT.bin] [--screen OUT.png]\n"
    "                       [--screen-4x3 OUT.png] [--movie OUT.gif] [--movie-5x12]\n"
    "                       [--text OUT.txt] [--state OUT.json] [--monochrome]\n"
    "                       [--extras]\n"
    "       dotsmith-replay --help | --version\n";

// Printed straight after kUsage, hence the blank first line.
constexpr std::string_view kHelp =
    "\n"
    "Runs DOTSMITH without a window from its title screen, taking its keys from\n"
    "the key script FILE (- for standard input) on a clock that never sleeps;\n"
    "when the keys run out or the program ends, writes the outputs asked for.\n"
    "\n"
    "  --keys FILE           the key script (the key names: man dotsmith-replay)\n"
    "  --drive DIR           the default drive (default: the current directory)\n"
    "  --canvas OUT.bin      the 16384 bytes of the graphics page\n"
    "  --screen OUT.png      the screen, 640 x 200 (its pHYs chunk records the\n"
    "                        pixels' 5:12 shape)\n"
    "  --screen-4x3 OUT.png  the screen at its 4:3 shape, 3200 x 2400, each pixel\n"
    "                        a 5 x 12 block: what Print Screen saves in dotsmith\n"
    "  --movie OUT.gif       an animated GIF of the screen as it changed, 1280 x 960\n"
    "  --movie-5x12          the movie at 3200 x 2400, each pixel a 5 x 12 block\n"
    "  --text OUT.txt        the 25 lines of 80 text cells, in UTF-8\n"
    "  --state OUT.json      the program's state as a JSON object\n"
    "  --monochrome          the program sees a monochrome display\n"
    "  --extras              the program's additions (Ctrl-Z and Ctrl-Y, the page\n"
    "                        kept at the end, ...), as in dotsmith; also on for a\n"
    "                        key script whose first line is ;! extras\n"
    "  --help                this text\n"
    "  --version             the version\n"
    "\n"
    "Exit status:\n"
    "  0  the run ended and every output was written\n"
    "  1  an output could not be written\n"
    "  2  a wrong command line, no such drive directory, or a key script that\n"
    "     cannot be read\n";

// An empty string means the option was not given; writeOutputs() skips an output whose path is
// empty.
struct Arguments {
    std::string keys, canvas, screen, screen4x3, movie, text, state;
    bool movieBlocks = false;
    ReplayOptions replay;
    bool help = false, version = false;
};

// Returns nothing once a message and the usage have gone to err. The tables tie each option name
// to the field it fills, so a new option needs a field and a table entry, and its line in the help
// texts.
std::optional<Arguments> parseArguments(const std::vector<std::string>& args, std::ostream& err) {
    Arguments a;
    // One line an option. A value option may be given without its value
    // here, so that the message below can say which one needs it.
    const std::pair<const char*, std::string*> values[] = {
        {"--keys", &a.keys},     {"--drive", &a.replay.drive},   {"--canvas", &a.canvas},
        {"--screen", &a.screen}, {"--screen-4x3", &a.screen4x3}, {"--movie", &a.movie},
        {"--text", &a.text},     {"--state", &a.state},
    };
    const std::pair<const char*, bool*> flags[] = {
        {"--movie-5x12", &a.movieBlocks}, {"--monochrome", &a.replay.monochrome},
        {"--extras", &a.replay.extras},   {"--help", &a.help},
        {"--version", &a.version},
    };
    CLI::App app;
    app.set_help_flag();  // the help is ours, below
    // Unknown arguments are collected instead of thrown, so that the check after parsing can name
    // the first of them.
    app.allow_extras();
    // An option given twice is no error: --keys a --keys b reads b.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    for (const auto& [name, field] : values) app.add_option(name, *field)->expected(0, 1);
    for (const auto& [name, field] : flags) app.add_flag(name, *field);
    const auto refuse = [&](const std::string& why) -> std::optional<Arguments> {
        err << "dotsmith-replay: " << why << "\n" << kUsage;
        return std::nullopt;
    };
    // CLI11 takes arguments off the back of the vector, so the first one has to stand last.
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes them
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        return refuse(e.what());
    }
    if (!app.remaining().empty()) return refuse("unknown option '" + app.remaining().front() + "'");
    // This refuses a bare --text as well as --text with an empty string. Left alone, the empty
    // field would look like an option not given, and the output would be dropped without a word.
    for (const auto& [name, field] : values)
        if (app.count(name) > 0 && field->empty()) return refuse(std::string(name) + " needs a value");
    // Help and version need no script, so they are exempt.
    if (a.keys.empty() && !a.help && !a.version) return refuse("--keys FILE is required");
    return a;
}

// Writes each output asked for and tells whether all of them succeeded. One failure does not stop
// the rest: with a bad --canvas path the screen and the text are still written, and the result is
// false.
bool writeOutputs(const Arguments& a, ReplaySession& session, const RunResult& result, MovieOutput& movie,
                  std::ostream& err) {
    const DisplayState& display = session.machine.display;
    bool ok = true;
    auto report = [&](bool written, const std::string& path) {
        if (!written) err << "dotsmith-replay: cannot write '" << path << "'\n";
        ok = ok && written;
    };
    if (!a.canvas.empty()) {
        const auto& bytes = display.canvas.bytes;
        report(writeWholeFile(a.canvas, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
               a.canvas);
    }
    if (!a.screen.empty()) report(writeScreenPng(a.screen, display, ScreenShape::Stored), a.screen);
    if (!a.screen4x3.empty()) report(writeScreenPng(a.screen4x3, display, ScreenShape::Shown), a.screen4x3);
    // A movie whose file could not be created at the start is reported here too, since finish()
    // then returns false.
    if (!a.movie.empty()) report(movie.finish(display, movieClock(session)), a.movie);
    if (!a.text.empty()) report(writeWholeFile(a.text, textDump(display)), a.text);
    if (!a.state.empty()) report(writeWholeFile(a.state, stateJson(session.editor, result)), a.state);
    return ok;
}

}  // namespace

int replayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::filesystem::path& installedData) {
    auto parsed = parseArguments(args, err);
    if (!parsed) return kReplayBadInput;
    parsed->replay.installedData = installedData;
    // A reference into parsed, so installedData set above is seen through it.
    const Arguments& a = *parsed;
    if (a.help || a.version) {
        if (a.help)
            out << kUsage << kHelp;
        else
            out << "dotsmith-replay " << programVersion() << "\n";
        return kReplayOk;
    }
    // With an error code, is_directory() gives false for a path it cannot examine instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(a.replay.drive, ec)) {
        err << "dotsmith-replay: drive directory '" << a.replay.drive << "' not found\n";
        return kReplayBadInput;
    }
    std::vector<KeyEvent> keys;
    bool scriptExtras = false;
    try {
        // Also sets scriptExtras when the script itself asks for the extras.
        keys = readKeyScript(a.keys, scriptExtras);
    } catch (const KeyScriptUnreadable& e) {
        err << "dotsmith-replay: cannot read key script '" << a.keys << "': " << e.what() << "\n";
        return kReplayBadInput;
    } catch (const KeyScriptError& e) {
        err << "dotsmith-replay: " << a.keys << ": " << e.what() << "\n";
        return kReplayBadInput;
    }
    // The session holds the whole machine; keep it off the stack.
    auto session = std::make_unique<ReplaySession>(std::move(keys));
    // The watcher keeps references to movie and session, so both have to stay in place for the
    // whole run.
    MovieOutput movie;
    // If the movie cannot be started no watcher is set and the run goes on, so that the other
    // outputs are still made.
    if (!a.movie.empty() && movie.start(a.movie, a.movieBlocks ? MovieSize::Blocks : MovieSize::Shown))
        session->host.watchPresents([&](const DisplayState& display) { movie.look(display, movieClock(*session)); });
    ReplayOptions replay = a.replay;
    // Either source can turn the extras on; neither can turn off what the other asked for.
    replay.extras = replay.extras || scriptExtras;
    const RunResult result = session->run(replay);
    return writeOutputs(a, *session, result, movie, err) ? kReplayOk : kReplayOutputFailed;
}

}  // namespace ds
