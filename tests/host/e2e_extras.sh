#!/bin/sh
# The extras in the real window: a first start on a new drive opens a blank
# page with Enter at every question; the title names the picture and marks
# unsaved changes; SIGTERM, SIGHUP and the close box with "Y" keep the
# unsaved drawing in .versions as F2 would have saved it, undone steps
# included. Exit 77 (skipped) when the tools are missing.
set -u
DOTSMITH=$1
REPLAY=$2
. "$(dirname "$0")/xvfb_session.sh"

HOME=$WORK/home
export HOME
mkdir "$HOME"
DRIVE=$HOME/DOTSMITH

# The picture F2 would have saved after KEYS (in the main loop), by the replay.
f2_picture() {
    rm -rf "$WORK/f2" && mkdir "$WORK/f2"
    printf '%s\n' ';! extras' 'Space Enter Enter Enter Enter Esc' "$1" 'F2 "N" "N"' >"$WORK/f2.keys"
    cp "$DRIVE/DEFAULT.PIC" "$WORK/f2/"
    "$REPLAY" --keys "$WORK/f2.keys" --drive "$WORK/f2" || fail "the replay of $1 failed"
    echo "$WORK/f2/DEFAULT.PIC"
}

title_has() {
    i=0
    while ! LC_ALL=C.UTF-8 xdotool getwindowname "$WID" | grep -q -- "$1"; do
        i=$((i + 1)); [ $i -gt 100 ] && fail "the title '$(LC_ALL=C.UTF-8 xdotool getwindowname "$WID")' has no '$1'"
        sleep 0.1
    done
}

# ends_by SIGNAL: the program ends by the signal, as it would have without
# keeping anything.
ends_by() {
    kill -s "$1" "$APP_PID"
    app_ended
    [ "$status" -gt 128 ] || fail "after $1 the status is $status"
}

# kept_is PICTURE: the one kept page of the drive is PICTURE; it is removed.
kept_is() {
    set -- "$1" "$DRIVE"/.versions/UNSAVED.*.PIC
    [ $# -eq 2 ] && [ -f "$2" ] || fail "not one kept page: $(ls -a "$DRIVE/.versions" 2>&1)"
    cmp "$1" "$2" || fail "the kept page is not what F2 would have saved"
    rm "$2"
}

# A first start: the drive is made with a blank DEFAULT.PIC; Enter four
# times and Esc give the main loop on a blank page.
start_app --integer-scale --window 640x400
[ -f "$DRIVE/DEFAULT.PIC" ] || fail "no DEFAULT.PIC on the new drive: $(ls -a "$DRIVE")"
printf 'Space Enter Enter Enter Enter Esc\n' >"$WORK/first.keys"
cp -r "$DRIVE" "$WORK/first"
"$REPLAY" --keys "$WORK/first.keys" --drive "$WORK/first" --screen "$WORK/first.png" --state "$WORK/first.json"
grep -q '"helpPage": 1' "$WORK/first.json" || fail "the replay did not reach the main loop"
convert "$WORK/first.png" -sample '640x400!' "$WORK/first-expected.png"
xdotool key --delay 100 space Return Return Return Return Escape
window_matches "$WORK/first-expected.png" "the first start's blank page"
title_has 'DOTSMITH — DEFAULT.PIC$'
echo "a first start: Enter, Enter, Enter, Enter, Esc gives a blank page"

# A line, undone, a box: the title marks it; SIGTERM keeps the box.
xdotool key --delay 60 F9 Right Right Right Right Down Down Down F10 1
title_has 'DEFAULT.PIC •$'
xdotool key --delay 60 ctrl+z
title_has 'DEFAULT.PIC$'
xdotool key --delay 60 Right Right Down F4 1
title_has 'DEFAULT.PIC •$'
sleep 0.5
ends_by TERM
kept_is "$(f2_picture 'F9 Right*4 Down*3 F10 "1" Ctrl-Z Right*2 Down F4 "1"')"
echo "SIGTERM kept the unsaved drawing"

# The drive is there now: it is not touched; SIGHUP keeps the drawing too.
cp "$DRIVE/DEFAULT.PIC" "$WORK/default.before"
start_app --integer-scale --window 640x400
xdotool key --delay 100 space Return Return Return Return Escape
xdotool key --delay 60 F9 Right Right Right Right Right Down F4 1 ctrl+z ctrl+y
title_has 'DEFAULT.PIC •$'
sleep 0.5
ends_by HUP
cmp "$DRIVE/DEFAULT.PIC" "$WORK/default.before" || fail "DEFAULT.PIC was touched"
kept_is "$(f2_picture 'F9 Right*5 Down F4 "1"')"
echo "SIGHUP kept the unsaved drawing"

# The close box, then "Y"; saved with F2 after it, nothing is kept.
start_app --integer-scale --window 640x400
xdotool key --delay 100 space Return Return Return Return Escape
xdotool key --delay 60 Down Down Down F10 1
title_has 'DEFAULT.PIC •$'
python3 "$HERE/x11_close.py" "$WID" || fail "cannot send the close request"
sleep 0.5
xdotool key y
wait_app_end
kept_is "$(f2_picture 'Down*3 F10 "1"')"
start_app --integer-scale --window 640x400
xdotool key --delay 100 space Return Return Return Return Escape
xdotool key --delay 60 Right Right F10 1 F2 n
title_has 'DEFAULT.PIC$'
xdotool key y
sleep 0.3
xdotool key F6 y
wait_app_end
[ -z "$(ls "$DRIVE/.versions" | grep UNSAVED)" ] || fail "kept a page after F2: $(ls "$DRIVE/.versions")"
echo "the close box and Y kept the drawing; after F2 nothing is kept"
