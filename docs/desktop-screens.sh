#!/bin/sh
# Takes screenshots of the real desktop window under a virtual X server:
# docs/desktop-help.png (help page 1 at start-up) and docs/desktop-window.png
# (the page of docs/tools-page.keys, saved by the replay and loaded at
# start-up). Needs Xvfb, xdotool and ImageMagick.
# usage: docs/desktop-screens.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
WORK=$(mktemp -d)
XVFB_PID= APP_PID=
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
cp data/DSM-*.HLP data/DSMF-*.FNT "$WORK"

# The picture: the tools page, saved under DEFAULT.PIC.
{ grep -v '^;' docs/tools-page.keys; echo 'F2 "N" "Y"'; } >"$WORK/save.keys"
"$BUILD/dotsmith-replay" --keys "$WORK/save.keys" --drive "$WORK"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
while [ ! -s "$WORK/display" ]; do sleep 0.1; done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY
SDL_AUDIODRIVER=dummy "$BUILD/dotsmith" --window 1280x960 --drive "$WORK" >/dev/null 2>&1 &
APP_PID=$!
WID=
while [ -z "$WID" ]; do sleep 0.1; WID=$(xdotool search --name '^DOTSMITH$' 2>/dev/null | head -n 1); done
xdotool windowfocus --sync "$WID" 2>/dev/null || true
sleep 0.5
# Title, DEFAULT.PIC, load it, same name for saving, go on: help page 1.
xdotool key --delay 60 space Return Return Return Return
sleep 1.5   # the dialog's beeps queue up
import -window "$WID" docs/desktop-help.png
xdotool key --delay 60 Escape Right Right Right Right Down Down
sleep 1.5
import -window "$WID" docs/desktop-window.png
echo "docs/desktop-help.png and docs/desktop-window.png written"
