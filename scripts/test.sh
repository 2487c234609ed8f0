#!/bin/sh
# Sets up what is missing, builds, and runs every test (unit, behaviour and
# the window test under a virtual X server). Ends with ctest's summary.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
JOBS=$(nproc 2>/dev/null || echo 4)
[ "$JOBS" -gt 8 ] && JOBS=8
cd build
ctest --output-on-failure -j "$JOBS" </dev/null
