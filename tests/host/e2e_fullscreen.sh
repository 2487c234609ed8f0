#!/bin/sh
# F11 under a virtual X server, with no window manager and then with a small
# one (openbox, when installed): in full screen the window is the screen's
# size and shows what the program started in full screen shows, which is
# the screen's size too; back from it, the window is as before and shows
# the replay. Once
# for each way of drawing the window. Exit 77 (skipped) when the tools are
# missing.
set -u
DOTSMITH=$1
REPLAY=$2
. "$(dirname "$0")/xvfb_session.sh"

XKEYS="space Return n Return Return Escape Right Right Down F9 Right Right Right Right Down Down F10 1"
printf '%s\n' 'Space Enter "N" Enter Enter Esc Right*2 Down F9 Right*4 Down*2 F10 "1"' >"$WORK/keys.txt"
mkdir "$WORK/drive"
"$REPLAY" --keys "$WORK/keys.txt" --drive "$WORK/drive" --screen "$WORK/replay.png" || fail "replay failed"
convert "$WORK/replay.png" -sample '640x400!' "$WORK/windowed.png"

# shot NAME SIZE: the window's picture once it is SIZE, as NAME.ppm.
shot() {
    i=0
    # A renderer may have made the window anew since it was found; by its
    # process, since a title that names the picture is not plain ASCII.
    FOUND=$(xdotool search --pid "$APP_PID" 2>/dev/null | tail -n 1)
    [ -n "$FOUND" ] && WID=$FOUND
    while [ "$(xwininfo -id "$WID" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')" != "$2" ]; do
        i=$((i + 1)); [ $i -gt 50 ] && fail "$what: the window is not $2 ($1): $(xwininfo -id "$WID" | grep -E 'Width|Height' | tr -s ' \n' ' ')"
        sleep 0.1
    done
    sleep 0.5
    python3 "$HERE/x11_grab.py" "$WID" 0 "$WORK" >/dev/null || fail "no screenshot"
    mv "$WORK/frame-000.ppm" "$WORK/$1.ppm"
}

# same A B WHAT: the two pictures agree pixel for pixel.
same() {
    DIFF=$(compare -metric AE "$1" "$2" null: 2>&1)
    [ "$DIFF" = "0" ] || fail "$3: $DIFF pixels differ"
}

SCREEN=1024x768
round() {
    WM=$1
    for video in cpu gpu; do
        what="$WM, $video"
        # What the program started in full screen shows.
        start_app --integer-scale --fullscreen --video $video --drive "$WORK/drive"
        # shellcheck disable=SC2086
        xdotool key --delay 30 $XKEYS
        sleep 1
        shot whole $SCREEN
        kill "$APP_PID"; wait "$APP_PID" 2>/dev/null; APP_PID=

        start_app --integer-scale --window 640x400 --video $video --drive "$WORK/drive"
        # shellcheck disable=SC2086
        xdotool key --delay 30 $XKEYS
        sleep 1
        shot before 640x400
        same "$WORK/before.ppm" "$WORK/windowed.png" "$what: the window before F11"
        xdotool key F11
        shot full $SCREEN
        same "$WORK/full.ppm" "$WORK/whole.ppm" "$what: the window in full screen"
        xdotool key F11
        shot after 640x400
        same "$WORK/after.ppm" "$WORK/windowed.png" "$what: the window back from full screen"
        kill "$APP_PID"; wait "$APP_PID" 2>/dev/null; APP_PID=
        echo "$what: full screen is the screen's size and shows the whole page, and comes back"
    done
}

round "no window manager"
if command -v openbox >/dev/null 2>&1; then
    openbox >"$WORK/wm.log" 2>&1 &
    WM_PID=$!
    sleep 1
    round "openbox"
else
    echo "openbox is not installed: the round with a window manager is skipped"
fi
