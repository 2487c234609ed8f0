#!/bin/sh
# Starts the desktop program under a virtual X server, presses keys with
# xdotool, and compares a screenshot of the window with what dotsmith-replay
# draws for the same keys, once for each way of drawing the window. Exit 77
# (skipped) when the tools are missing.
set -u
DOTSMITH=$1
REPLAY=$2

. "$(dirname "$0")/xvfb_session.sh"
command -v import >/dev/null 2>&1 || { echo "skipped: import is not installed"; exit 77; }

# The same keys twice: as xdotool names and as a key script, after the keys
# that take the program from its entry to the main loop.
STARTUP_XKEYS="space Return n Return Return Escape"
STARTUP_SCRIPT='Space Enter "N" Enter Enter Esc'
XKEYS="$STARTUP_XKEYS Right Right Right Right Right Down Down Down F7 plus plus Escape End End Next F1 F1 Up alt+c"
echo "$STARTUP_SCRIPT" >"$WORK/keys.txt"
cat >>"$WORK/keys.txt" <<'KEYS'
Right*5 Down*3     ; move
F7 "+" "+" Esc     ; step 1 -> 3
End*2 PgDn         ; diagonals
F1 F1 Up           ; dot off and on, then a step up
Alt-C              ; the next colour, by the key's place
KEYS

# One session in the window drawn one way (auto: the window's own surface
# here, with no graphics processor; gpu: an SDL renderer).
session() {
    VIDEO=$1
    rm -rf "$WORK/drive"
    cp "$WORK/keys.txt" "$WORK/session.txt"
    mkdir "$WORK/drive"
    start_app --integer-scale --window 640x400 --video "$VIDEO" --drive "$WORK/drive" --dump-original

    # shellcheck disable=SC2086
    xdotool key --delay 30 $XKEYS
    sleep 1.5   # the step dialog beeps; let every tone and frame finish

    kill -0 "$APP_PID" 2>/dev/null || fail "dotsmith ended: $(cat "$WORK/app.log")"
    same_as_replay() {  # $1: key script, $2: what is being compared
        "$REPLAY" --keys "$1" --screen "$WORK/replay.png" || fail "replay failed"
        # Each screen row is two window rows at this size.
        convert "$WORK/replay.png" -sample '640x400!' "$WORK/expected.png"
        # A busy machine may still be working through the keys: look again for
        # a few seconds before calling it a difference.
        tries=0
        while :; do
            import -window "$WID" "$WORK/shot.png" || fail "no screenshot"
            SIZE=$(identify -format '%wx%h' "$WORK/shot.png")
            [ "$SIZE" = "640x400" ] || fail "window is $SIZE, not 640x400"
            DIFF=$(compare -metric AE "$WORK/shot.png" "$WORK/expected.png" null: 2>&1)
            [ "$DIFF" = "0" ] && break
            tries=$((tries + 1))
            [ $tries -ge 10 ] && fail "$2 ($VIDEO): $DIFF pixels differ between the window and the replay"
            sleep 0.5
        done
        echo "$2 ($VIDEO): window and replay agree"
    }
    same_as_replay "$WORK/session.txt" "moves"

    # Run from the build tree, both programs find the help pages of the source
    # tree's data directory, as installed ones find theirs.
    xdotool key alt+h
    echo "Alt-H" >>"$WORK/session.txt"
    "$REPLAY" --keys "$WORK/session.txt" --text "$WORK/help.txt" || fail "replay failed"
    grep -q "PAGE 1 OF 10" "$WORK/help.txt" || fail "the replay found no help page: $(head -n 14 "$WORK/help.txt")"
    same_as_replay "$WORK/session.txt" "help page 1"
    xdotool key Escape
    echo "Esc" >>"$WORK/session.txt"
    same_as_replay "$WORK/session.txt" "back from help"

    # Print Screen saves the screen into the drive at its 4:3 shape, and as asked
    # the 640 x 200 original beside it: the same pictures as the replay's.
    "$REPLAY" --keys "$WORK/session.txt" --screen-4x3 "$WORK/replay-4x3.png" || fail "replay failed"
    xdotool key Print
    # A busy machine may take a while to write them: look again for a few seconds.
    DUMP= DIFF=
    i=0
    while [ $i -lt 50 ]; do
        i=$((i + 1))
        sleep 0.1
        DUMP=$(ls "$WORK"/drive/dotsmith-*-640x200.png 2>/dev/null | head -n 1)
        [ -n "$DUMP" ] || continue
        DIFF=$(compare -metric AE "$DUMP" "$WORK/replay.png" null: 2>&1) || true
        [ "$DIFF" = "0" ] && break
    done
    [ -n "$DUMP" ] || fail "Print Screen wrote no picture: $(cat "$WORK/app.log")"
    [ "$DIFF" = "0" ] || fail "Print Screen: $DIFF pixels of the 640 x 200 original differ from the replay"
    SHOWN=${DUMP%-640x200.png}.png
    [ "$(identify -format '%wx%h' "$SHOWN")" = "3200x2400" ] || fail "Print Screen: $SHOWN is not 3200 x 2400"
    DIFF=$(compare -metric AE "$SHOWN" "$WORK/replay-4x3.png" null: 2>&1) || true
    [ "$DIFF" = "0" ] || fail "Print Screen: $DIFF pixels of the 4:3 picture differ from the replay"
    echo "Print Screen: the saved pictures are the replay's, at 4:3 and 640 x 200"

    # The close box asks the exit question, as F6 does; "y" then ends the program.
    if command -v python3 >/dev/null 2>&1; then
        python3 "$(dirname "$0")/x11_close.py" "$WID" || fail "cannot send the close request"
        sleep 1
        echo "F6" >>"$WORK/session.txt"
        same_as_replay "$WORK/session.txt" "close box"
        xdotool key y
        wait_app_end
        echo "close box, Y: the program ended"
    fi
}

session auto
session gpu
