#!/bin/sh
# Takes docs/web-page.png: the web page in headless Chromium after the keys
# of docs/tools-page.keys, typed as real key events. Needs the page built
# (scripts/build-web.sh), chromium, chromium-driver and python3-selenium.
# usage: docs/web-screens.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
/usr/bin/python3 tests/host/web/web_page_test.py --web-build build-web --replay "$BUILD/dotsmith-replay" \
    --convert "$BUILD/dotsmith-convert" --number-check "$BUILD/dotsmith-number-check" --source . \
    --shot docs/web-page.png
