// Whole runs of the program on the headless host, timed without the set-up.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/Key.h"
#include "host/headless/ReplaySession.h"

namespace ds::bench {

// Runs `keys` through a fresh program each iteration; items are keys taken.
inline void runKeysThroughCore(benchmark::State& state, const std::vector<KeyEvent>& keys,
                               const ReplayOptions& options) {
    long taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<ReplaySession>(keys);
        state.ResumeTiming();
        session->run(options);
        taken += static_cast<long>(session->host.keysTaken());
    }
    state.SetItemsProcessed(taken);
}

}  // namespace ds::bench
