#!/bin/sh
# Runs one fuzz target for a fixed number of inputs, starting from its seed
# corpus. New inputs go to a scratch directory, never into the repository;
# a crash leaves its input in the current directory as crash-<hash>.
# The number of inputs run is added to STATS_FILE as "target runs".
# usage: run_target.sh FUZZER CORPUS_DIR RUNS STATS_FILE
set -eu
fuzzer=$1 corpus=$2 runs=$3 stats=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! "$fuzzer" -runs="$runs" -seed=1 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        "$scratch" "$corpus" 2>"$scratch/log"; then
    cat "$scratch/log" >&2
    exit 1
fi
units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/log")
echo "$(basename "$fuzzer") $units" >>"$stats"
echo "$(basename "$fuzzer"): $units inputs, no crash"
