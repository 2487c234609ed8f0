#!/bin/sh
# The visible bell in the real window: with the sound on, a beep leaves the
# window as it is; with the sound off (F12) or no sound device, the border
# around the page flashes and the page stays as the replay draws it.
# A third argument keeps a picture of the flash there (docs/visible-bell.png).
# Exit 77 (skipped) when the tools are missing.
set -u
DOTSMITH=$1
REPLAY=$2
SHOT=${3:-}
. "$(dirname "$0")/xvfb_session.sh"

STARTUP_XKEYS="space Return n Return Return Escape"
DRAW_XKEYS="F7 plus plus plus Escape Next Next Next Next F9 Right Right Right Right Right Right Right Right Down Down Down Down F4 1 Home Home F10 1"
cat >"$WORK/keys.txt" <<'KEYS'
Space Enter "N" Enter Enter Esc
F7 "+" "+" "+" Esc PgDn*4 F9 Right*8 Down*4 F4 "1" Home*2 F10 "1"
KEYS
"$REPLAY" --keys "$WORK/keys.txt" --screen "$WORK/replay.png" || fail "replay failed"
# The page at twice its height in the middle of the window, and the border
# around it in black, or in the flash colour.
convert "$WORK/replay.png" -sample '640x400!' -bordercolor black -border 80x50 "$WORK/still.png"
convert "$WORK/replay.png" -sample '640x400!' -bordercolor white -border 80x50 "$WORK/flash.png"

# beep_frames NAME KEYS: the distinct pictures of the window while KEYS beep.
beep_frames() {
    mkdir "$WORK/$1"
    python3 "$HERE/x11_grab.py" "$WID" 1.5 "$WORK/$1" >/dev/null &
    GRAB_PID=$!
    sleep 0.3
    # shellcheck disable=SC2086
    xdotool key $2
    wait "$GRAB_PID" || fail "$1: cannot grab the window"
    GRAB_PID=
}
# count_flashes DIR: sets FLASHES to how many pictures in DIR show the
# flash; any that is neither the still window nor the flash fails the test.
count_flashes() {
    FLASHES=0
    for f in "$WORK/$1"/frame-*.ppm; do
        if [ "$(compare -metric AE "$f" "$WORK/flash.png" null: 2>&1)" = "0" ]; then
            FLASHES=$((FLASHES + 1))
        elif [ "$(compare -metric AE "$f" "$WORK/still.png" null: 2>&1)" != "0" ]; then
            [ -n "${KEEP_FRAMES:-}" ] && cp -r "$WORK/$1" "$KEEP_FRAMES"
            fail "$1: $(basename "$f") is neither the page with its border nor the flash"
        fi
    done
}
flashes_once() {  # $1: the pictures, $2: what is tested
    count_flashes "$1"
    [ "$FLASHES" -ge 1 ] || fail "$2: no flash"
    last=$(ls "$WORK/$1"/frame-*.ppm | tail -n 1)
    [ "$(compare -metric AE "$last" "$WORK/still.png" null: 2>&1)" = "0" ] ||
        fail "$2: the flash did not end"
    echo "$2: the border flashed and the page stayed as it was"
}

start_app --integer-scale --window 800x500 --drive "$WORK"
# shellcheck disable=SC2086
xdotool key --delay 30 $STARTUP_XKEYS
sleep 1
# shellcheck disable=SC2086
xdotool key --delay 30 $DRAW_XKEYS
window_matches "$WORK/still.png" "the drawing"

# F8 only beeps. The dummy sound device plays it: nothing to see.
beep_frames heard F8
count_flashes heard
[ "$FLASHES" -eq 0 ] || fail "a beep that is heard flashed"
echo "sound on: no flash"
beep_frames muted "F12 F8"
flashes_once muted "sound off with F12"
if [ -n "$SHOT" ]; then
    for f in "$WORK"/muted/frame-*.ppm; do
        if [ "$(compare -metric AE "$f" "$WORK/flash.png" null: 2>&1)" = "0" ]; then
            convert "$f" -define png:exclude-chunks=date,time "$SHOT" && echo "the flash is in $SHOT"
            break
        fi
    done
fi
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null
APP_PID=

# No sound device at all: the same flash, with no F12.
AUDIO_DRIVER=nosuchdevice
start_app --integer-scale --window 800x500 --drive "$WORK"
# shellcheck disable=SC2086
xdotool key --delay 30 $STARTUP_XKEYS
sleep 1
# shellcheck disable=SC2086
xdotool key --delay 30 $DRAW_XKEYS
window_matches "$WORK/still.png" "the drawing without sound"
beep_frames nodevice F8
flashes_once nodevice "no sound device"
