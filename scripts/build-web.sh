#!/bin/sh
# Builds the web page with Debian's emscripten into build-web/web/, which is
# the whole site: put that folder on any static web server as it is.
# Offline: no emscripten ports, no downloads.
set -eu
cd "$(dirname "$0")/.."
# Debian's emscripten keeps the JavaScript modules its optimiser needs here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
JOBS=$(nproc 2>/dev/null || echo 4)
[ "$JOBS" -gt 8 ] && JOBS=8
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "$JOBS"
