// The headless path: a whole replay, and cursor moves through the core.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CoreRun.h"
#include "host/KeyScript.h"
#include "host/headless/ReplaySession.h"
#include "host/headless/ScreenMovie.h"
#include "host/headless/StateJson.h"
#include "host/headless/TextDump.h"
#include "support/StartupKeys.h"

namespace {

// The start-up answers, then cursor moves in all eight directions.
std::string movesScript(long keys) {
    const long rounds = keys / 16;
    return std::string(ds::testing::kStartupKeys) + "Right*" + std::to_string(rounds * 4) + " Down*" +
           std::to_string(rounds * 3) + " Left*" + std::to_string(rounds * 2) + " Up*" + std::to_string(rounds * 3) +
           " Home*" + std::to_string(rounds) + " PgUp*" + std::to_string(rounds) + " End*" + std::to_string(rounds) +
           " PgDn*" + std::to_string(rounds) + "\n";
}

// Everything dotsmith-replay does but the file writes: parse the script, run
// the program from its entry, and make the text and state reports.
void BM_ReplayWholeRun(benchmark::State& state) {
    const std::string script = movesScript(state.range(0));
    long keys = 0;
    for (auto _ : state) {
        auto session = std::make_unique<ds::ReplaySession>(ds::parseKeyScript(script));
        const ds::RunResult result = session->run(ds::ReplayOptions{});
        benchmark::DoNotOptimize(ds::textDump(session->machine.display));
        benchmark::DoNotOptimize(ds::stateJson(session->editor, result));
        keys += static_cast<long>(session->host.keysTaken());
    }
    state.SetItemsProcessed(keys);
    state.SetLabel("items = keys");
}
BENCHMARK(BM_ReplayWholeRun)->Arg(16)->Arg(16000)->Unit(benchmark::kMicrosecond);

// Two million cursor-move keys through the core on the headless host: the
// budget is at least 2,000,000 keys per second, with the extras (the page
// history's look after every key) as without them.
void BM_CoreCursorMoveKeys(benchmark::State& state) {
    const auto keys = ds::parseKeyScript(movesScript(2'000'000));
    ds::ReplayOptions options;
    options.extras = state.range(0) != 0;
    state.SetLabel(options.extras ? "items = keys, extras" : "items = keys");
    ds::bench::runKeysThroughCore(state, keys, options);
}
BENCHMARK(BM_CoreCursorMoveKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseKeyScript(benchmark::State& state) {
    const std::string script =
        movesScript(100'000) + std::string(2000, ' ') + "\"Some typed text\"*100 ; and a comment\n";
    long keys = 0;
    for (auto _ : state) keys += static_cast<long>(ds::parseKeyScript(script).size());
    state.SetItemsProcessed(keys);
}
BENCHMARK(BM_ParseKeyScript)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A movie of 200 cursor steps after the start-up answers, written to a
// sink that only counts: the budget at the default size is at most 1 MB,
// and at least five times faster than a movie of whole boxes of rows.
void BM_Movie200CursorSteps(benchmark::State& state) {
    const auto size = static_cast<ds::MovieSize>(state.range(0));
    const auto keys = ds::parseKeyScript(std::string(ds::testing::kStartupKeys) + "Right*50 Down*50 Left*50 Up*50");
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        auto session = std::make_unique<ds::ReplaySession>(keys);
        ds::ScreenMovie movie([&](const std::uint8_t*, std::size_t n) { return (bytes += n, true); }, size);
        auto clock = [&] { return ds::ScreenMovie::clockMs(session->host.nowMs(), session->host.keysTaken()); };
        session->host.watchPresents([&](const ds::DisplayState& display) { movie.look(display, clock()); });
        session->run(ds::ReplayOptions{});
        benchmark::DoNotOptimize(movie.finish(session->machine.display, clock()));
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetLabel(size == ds::MovieSize::Shown ? "1280 x 960" : "3200 x 2400");
}
BENCHMARK(BM_Movie200CursorSteps)
    ->Arg(static_cast<int>(ds::MovieSize::Shown))
    ->Arg(static_cast<int>(ds::MovieSize::Blocks))
    ->Unit(benchmark::kMillisecond);

}  // namespace
