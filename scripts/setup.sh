#!/bin/sh
# Installs the Debian packages the build and the tests need (only those that
# are missing), then configures and builds into build/.
set -eu
cd "$(dirname "$0")/.."

PACKAGES="cmake make g++ pkg-config python3 libsdl2-dev libpng-dev libgif-dev libgtest-dev libbenchmark-dev libcli11-dev
xvfb xdotool imagemagick dpkg-dev"

# shellcheck disable=SC2086
./scripts/install-packages.sh $PACKAGES

JOBS=$(nproc 2>/dev/null || echo 4)
[ "$JOBS" -gt 8 ] && JOBS=8
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$JOBS"
