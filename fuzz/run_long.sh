#!/bin/sh
# Runs one fuzz target for a while, keeping what it learns between runs in
# build-fuzz/corpus/TARGET (outside the repository's seed corpus).
# Crashes are left in build-fuzz/crashes/. Build first with:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDOTSMITH_FUZZ=ON -DDOTSMITH_BUILD_TESTS=OFF \
#       -DDOTSMITH_BUILD_SDL=OFF -DDOTSMITH_BUILD_BENCH=OFF && cmake --build build-fuzz -j8
# usage: fuzz/run_long.sh TARGET SECONDS      (TARGET as in fuzz/corpus/, e.g. Program)
set -eu
cd "$(dirname "$0")/.."
target=$1 seconds=$2
work=build-fuzz/corpus/$target
mkdir -p "$work" build-fuzz/crashes
log=build-fuzz/fuzz-$target.log
status=0
"build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$target-" \
    "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz_$target: ${units:-0} inputs in $seconds s, exit $status (log: $log)"
exit "$status"
