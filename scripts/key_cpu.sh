#!/bin/sh
# Measures the CPU time the desktop program spends on each cursor key: starts
# it under a virtual X server (no GPU, as in a virtual machine or a remote
# desktop) in a window of each size given, takes it to the main loop, sends
# KEYS Right keys 20 ms apart with xdotool and reads its user and system time
# from /proc before and after. Prints one line per size.
# usage: scripts/key_cpu.sh [path/to/dotsmith] [WIDTHxHEIGHT...]
#   (default sizes 640x480 1280x960 2560x1920; KEYS=200 in the environment)
set -eu
DOTSMITH=${1:-build/dotsmith}
[ $# -gt 0 ] && shift
[ $# -eq 0 ] && set -- 640x480 1280x960 2560x1920
KEYS=${KEYS:-200}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed (scripts/setup.sh installs it)"; exit 1; }
done

WORK=$(mktemp -d)
XVFB=
APP=
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# A screen that holds the largest window.
Xvfb -displayfd 3 -screen 0 2600x2000x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB=$!
while [ ! -s "$WORK/display" ]; do sleep 0.1; done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY

HZ=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$APP/stat"; }
RIGHTS=$(i=0; while [ $i -lt "$KEYS" ]; do printf 'Right '; i=$((i + 1)); done)

for size in "$@"; do
    mkdir -p "$WORK/drive"
    SDL_AUDIODRIVER=dummy "$DOTSMITH" --window "$size" --bell none ${VIDEO:+--video $VIDEO} --drive "$WORK/drive" \
        >"$WORK/app.log" 2>&1 &
    APP=$!
    WID=
    while [ -z "$WID" ]; do
        sleep 0.1
        kill -0 "$APP" 2>/dev/null || { echo "dotsmith ended: $(cat "$WORK/app.log")"; exit 1; }
        WID=$(xdotool search --name '^DOTSMITH' 2>/dev/null | head -n 1)
    done
    xdotool windowfocus --sync "$WID" 2>/dev/null || true
    # From the title to the main loop: no picture to load, none to save as,
    # past the first help page.
    xdotool key --delay 100 space Return n Return Return Escape
    sleep 2
    T0=$(ticks)
    # shellcheck disable=SC2086
    xdotool key --delay 20 $RIGHTS
    sleep 1  # the last frames
    T1=$(ticks)
    awk -v d=$((T1 - T0)) -v hz="$HZ" -v n="$KEYS" -v size="$size" \
        'BEGIN { printf "%-10s %6.2f ms of CPU per key (%d ticks over %d keys)\n", size, 1000 * d / hz / n, d, n }'
    kill "$APP" 2>/dev/null
    wait "$APP" 2>/dev/null || true
    APP=
done
