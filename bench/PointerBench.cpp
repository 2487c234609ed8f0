// The pointer through the core on the headless host, with the extras: in
// the main loop, where each event moves the cursor as a cursor key does,
// and in the dot-by-dot mode, where each event plots a short trail. Budget:
// at least 2,000,000 events a second in the main loop, as for cursor keys.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CoreRun.h"
#include "host/KeyScript.h"
#include "host/headless/ReplaySession.h"
#include "support/StartupKeys.h"

namespace {

// The start-up answers (and, for the mode, Alt-G Alt-D 1), then events on
// a circle of pixels 1 to 3 apart, as a drag gives them.
std::vector<ds::KeyEvent> pointerScript(long events, bool dotMode) {
    auto keys = ds::parseKeyScript(std::string(ds::testing::kStartupKeys) + (dotMode ? " Alt-G Alt-D \"1\"" : ""));
    for (long i = 0; i < events; ++i) {
        const int step = static_cast<int>(i % 400);
        const int x = step < 200 ? 100 + step : 500 - step, y = 50 + (step * 7) % 90;
        keys.push_back(ds::pointEvent(ds::Point{x, y}));
    }
    return keys;
}

void BM_CorePointerEvents(benchmark::State& state) {
    const bool dotMode = state.range(0) != 0;
    const auto keys = pointerScript(dotMode ? 200'000 : 2'000'000, dotMode);
    ds::ReplayOptions options;
    options.extras = true;
    state.SetLabel(dotMode ? "items = events, dot-by-dot trail" : "items = events, main loop");
    ds::bench::runKeysThroughCore(state, keys, options);
}
BENCHMARK(BM_CorePointerEvents)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
