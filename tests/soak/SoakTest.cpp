// The whole program on seeded random keys, with faults at random file steps.
// DOTSMITH_SOAK_SEEDS (first-last) and DOTSMITH_SOAK_KEYS (per seed) make
// it longer; each seed is its own test so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/SoakRun.h"

namespace ds::soak {
namespace {

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, EveryKeyKeepsTheProgramSoundAndEverySaveLoadsBack) {
    const std::uint64_t seed = static_cast<std::uint64_t>(GetParam()) + envNumber("DOTSMITH_SOAK_SEED_BASE", 0);
    const long keys = envNumber("DOTSMITH_SOAK_KEYS", 25000);
    const SoakOutcome out = runSoak(seed, keys, DOTSMITH_DATA_DIR);
    const SoakFigures& f = out.figures;
    std::printf(
        "soak seed %llu: %ld keys, %ld runs of the program (%ld ended by themselves), "
        "%ld faults planned, %ld file calls failed, %ld key steps with a failed call left "
        "the files whole, %ld saves written and %ld failed, %ld saved pictures and %ld pattern "
        "files checked, %ld odd entries on the drive, %ld replaced files found kept as versions, "
        "%d failures\n",
        static_cast<unsigned long long>(seed), f.keys, f.sessions, f.sessionsEnded, f.faultsPlanned, f.faultsGiven,
        f.unchangedAfterFault, f.savesSucceeded, f.savesFailed, f.picturesChecked, f.patternsChecked, f.oddEntries,
        f.versionsChecked, out.failure.empty() ? 0 : 1);
    if (!out.failure.empty()) std::printf("%s", out.failure.c_str());
    EXPECT_TRUE(out.failure.empty()) << "the failure and the keys that lead to it are printed above";
    EXPECT_EQ(f.keys, keys);
}

// Eight seeds of 25,000 keys: 200,000 keys in the test suite.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Range(1, 1 + static_cast<int>(envNumber("DOTSMITH_SOAK_SEEDS", 8))),
                         [](const auto& tested) { return "Seed" + std::to_string(tested.param); });

}  // namespace
}  // namespace ds::soak
