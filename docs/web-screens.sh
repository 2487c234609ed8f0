#!/bin/sh
# Takes the web page's pictures in headless Chromium: docs/web-page.png after
# the keys of docs/tools-page.keys, typed as real key events, and
# docs/web-phone-*.png, the page on a phone upright and on its side. Needs the page built
# (scripts/build-web.sh), chromium, chromium-driver and python3-selenium.
# usage: docs/web-screens.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
/usr/bin/python3 tests/host/web/web_page_test.py --web-build build-web --replay "$BUILD/dotsmith-replay" \
    --convert "$BUILD/dotsmith-convert" --number-check "$BUILD/dotsmith-number-check" --source . \
    --shot docs/web-page.png
# The phone pictures: the whole page test, whose touch-screen check keeps
# one of each size it lays the page out at.
DOTSMITH_PHONE_SHOTS=docs /usr/bin/python3 tests/host/web/web_page_test.py --web-build build-web \
    --replay "$BUILD/dotsmith-replay" --convert "$BUILD/dotsmith-convert" \
    --number-check "$BUILD/dotsmith-number-check" --source .
