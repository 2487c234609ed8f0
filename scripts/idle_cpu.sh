#!/bin/sh
# Measures the CPU time the desktop program uses while it waits for a key:
# starts it under a virtual X server, lets it settle, then reads its user and
# system time from /proc over a quiet interval.
# usage: scripts/idle_cpu.sh [path/to/dotsmith] [seconds]
set -eu
DOTSMITH=${1:-build/dotsmith}
SECONDS_IDLE=${2:-10}
WORK=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB=$!
while [ ! -s "$WORK/display" ]; do sleep 0.1; done
DISPLAY=:$(cat "$WORK/display") SDL_AUDIODRIVER=dummy "$DOTSMITH" --drive "$WORK" >/dev/null 2>&1 &
APP=$!
trap 'kill $APP $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$APP/stat"; }
T0=$(ticks)
sleep "$SECONDS_IDLE"
T1=$(ticks)
HZ=$(getconf CLK_TCK)
awk -v d=$((T1 - T0)) -v hz="$HZ" -v s="$SECONDS_IDLE" \
    'BEGIN { printf "idle CPU: %.3f%% of one core (%d ticks in %d s)\n", 100 * d / hz / s, d, s }'
