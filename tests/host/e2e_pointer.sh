#!/bin/sh
# The mouse in the real window, with the extras: a click puts the cursor on
# the page pixel under it, a drag in the dot-by-dot mode draws the trail, a
# move with no button held does nothing, and a click on the border beside
# the page or on the StatusRow is nothing. The system's cursor hides while
# keys are typed and shows again when the mouse moves. The recording holds the points as the program took
# them, and its replay shows what the window shows.
# Exit 77 (skipped) when the tools are missing.
set -u
DOTSMITH=$1
REPLAY=$2
. "$(dirname "$0")/xvfb_session.sh"

# The recording's tokens on one line.
recorded() { tokens "$WORK/session.keys" | tr '\n' ' '; }

# wait_recorded TEXT: the recording, one line of tokens, ends with TEXT.
wait_recorded() {
    i=0
    while ! recorded | grep -q -- "$1 \$"; do
        i=$((i + 1))
        [ $i -gt 100 ] && fail "the recording does not end with '$1': $(recorded)"
        sleep 0.1
    done
}

# cursor_is STATE WHEN: the system's cursor over the window is STATE (shown
# or hidden) within a few seconds.
cursor_is() {
    i=0
    while :; do
        now=$(python3 "$HERE/x11_cursor.py")
        [ "$now" = "$1" ] || [ "$now" = unknown ] && return 0
        i=$((i + 1))
        [ $i -gt 30 ] && fail "the system's cursor is $now $2"
        sleep 0.1
    done
}

lay_data_drive

# 640 x 400 with integer scaling: page pixel (x, y) is window pixels x and
# rows 2y, 2y + 1; at 800 x 400 the page has a border of 80 pixels each side.
start_app --record "$WORK/session.keys" --integer-scale --window 800x400 --drive "$WORK/drive"
xdotool mousemove --window "$WID" 400 300
cursor_is shown "with the mouse over the window"
xdotool key --delay 60 space Return n Return Return Escape
wait_recorded 'Enter Esc'
cursor_is hidden "while keys are typed"

xdotool mousemove --window "$WID" 300 60 sleep 0.2 mousemove --window "$WID" 180 61 click 1
wait_recorded 'Esc Point 100 30'
cursor_is shown "once the mouse moved"
xdotool mousemove --window "$WID" 20 100 click 1 mousemove --window "$WID" 300 100 click 3 \
    mousemove --window "$WID" 300 390 click 1
sleep 0.3
xdotool key --delay 60 alt+g alt+d 1
wait_recorded 'Point 100 30 Alt-G Alt-D "1"'
xdotool mousemove --window "$WID" 200 121 mousedown 1 sleep 0.1 mousemove --window "$WID" 230 141 \
    sleep 0.1 mousemove --window "$WID" 230 181 sleep 0.1 mousemove --window "$WID" 1000 181 sleep 0.1 mouseup 1
wait_recorded 'Point 120 60 Point 150 70 Point 150 90 Point 639 90'
xdotool mousemove --window "$WID" 300 300
sleep 0.3
xdotool key Escape
wait_recorded 'Point 639 90 Esc'

cp -r "$WORK/start" "$WORK/replay"
"$REPLAY" --keys "$WORK/session.keys" --drive "$WORK/replay" --screen "$WORK/replay.png" --state "$WORK/state.json" ||
    fail "the recording does not replay"
grep -q '"cursor": \[639, 90\]' "$WORK/state.json" || fail "the replay's cursor: $(cat "$WORK/state.json")"
convert "$WORK/replay.png" -sample '640x400!' -bordercolor black -border 80x0 "$WORK/expected.png"
window_matches "$WORK/expected.png" "window and replay of the recording"
echo "clicks and a drag went to the page pixels under the pointer, as the replay shows"
