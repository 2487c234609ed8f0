#!/bin/sh
# Sets up what is missing, builds, and runs every test (unit, behaviour and
# the window test under a virtual X server); then the same suite again built
# with AddressSanitizer (leak checks included) and UndefinedBehaviorSanitizer,
# and every fuzz target for a fixed number of inputs. Any sanitizer report
# fails the run. Ends with ctest's summary.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The package test runs lintian on the .deb.
./scripts/install-packages.sh lintian
JOBS=$(nproc 2>/dev/null || echo 4)
[ "$JOBS" -gt 8 ] && JOBS=8
(cd build && ctest --output-on-failure -j "$JOBS" </dev/null)

# The fuzz targets need clang and its fuzzer runtime.
./scripts/install-packages.sh clang libclang-rt-14-dev

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTSMITH_FUZZ=ON \
    -DDOTSMITH_BUILD_TESTS=OFF -DDOTSMITH_BUILD_SDL=OFF -DDOTSMITH_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$JOBS"
rm -f build-fuzz/fuzz-stats.txt
(cd build-fuzz && ctest --output-on-failure -j "$JOBS" </dev/null)
echo "inputs run per fuzz target:"
sort build-fuzz/fuzz-stats.txt

echo "== the test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDOTSMITH_SANITIZE=ON \
    -DDOTSMITH_BUILD_SDL=OFF -DDOTSMITH_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$JOBS"
cd build-asan
ctest --output-on-failure -j "$JOBS" </dev/null
