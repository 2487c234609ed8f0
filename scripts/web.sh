#!/bin/sh
# Builds the web page (installing Debian's emscripten if it is missing) and
# serves it on http://127.0.0.1:PORT/ until Ctrl-C: PORT is the argument,
# else $DOTSMITH_WEB_PORT, else 8000 (0 picks a free one). build-web/web/ is
# the whole site and can go on any static web server.
set -eu
cd "$(dirname "$0")/.."
PORT=${1:-${DOTSMITH_WEB_PORT:-8000}}
./scripts/install-packages.sh emscripten python3
./scripts/build-web.sh
exec python3 scripts/serve_web.py build-web/web --port "$PORT"
