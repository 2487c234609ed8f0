#!/bin/sh
# Runs fuzz targets one after the other, each for SECONDS on one core,
# keeping what they learn between runs in build-fuzz/corpus/TARGET (outside
# the repository's seed corpus), and prints the inputs each ran per second.
# Without target names it runs every target built. Crashes are left in
# build-fuzz/crashes/. Build first with:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DDOTSMITH_FUZZ=ON -DDOTSMITH_BUILD_TESTS=OFF \
#       -DDOTSMITH_BUILD_SDL=OFF -DDOTSMITH_BUILD_BENCH=OFF && cmake --build build-fuzz -j8
# usage: fuzz/run_long.sh SECONDS [TARGET...]   (TARGET as in fuzz/corpus/, e.g. Program)
set -eu
cd "$(dirname "$0")/.."
seconds=$1
shift
if [ $# -eq 0 ]; then
    for f in build-fuzz/fuzz_*; do
        [ -x "$f" ] && set -- "$@" "${f#build-fuzz/fuzz_}"
    done
fi
mkdir -p build-fuzz/crashes
status=0
for target in "$@"; do
    work=build-fuzz/corpus/$target
    mkdir -p "$work"
    log=build-fuzz/fuzz-$target.log
    run=0
    "build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$target-" \
        "$work" "fuzz/corpus/$target" >"$log" 2>&1 || run=$?
    units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    printf '%-22s %9s inputs/s  %11s inputs in %s s  peak %s MB  exit %s\n' \
        "fuzz_$target" "${rate:-0}" "${units:-0}" "$seconds" "${peak:-?}" "$run"
    [ "$run" -eq 0 ] || status=$run
done
exit "$status"
