#!/bin/sh
# Opens a picture by its name on the command line in the real window: the
# window must show what the replay of the keys its recording holds draws,
# on a copy of the drive as it was; a torn picture brings the start-up
# dialog back as typed. Exit 77 (skipped) when the tools are missing.
set -u
DOTSMITH=$1
REPLAY=$2
FIXTURES=$(cd "$(dirname "$0")/../fixtures/desktop" && pwd)
. "$(dirname "$0")/xvfb_session.sh"

# The keys of a recording, one token a line, without its comments.
tokens() { grep -v '^;' "$1" | tr -s ' \n' '\n\n' | grep -v '^$'; }

# recorded TOKENS WHAT: waits until the recording holds TOKENS, then
# compares the window with the replay of the recording on the copy.
recorded() {
    printf '%s\n' "$1" | tr -s ' ' '\n' >"$WORK/want.tokens"
    i=0
    while ! tokens "$WORK/session.keys" | cmp -s - "$WORK/want.tokens"; do
        i=$((i + 1))
        [ $i -gt 100 ] && fail "$2: the recording holds: $(tokens "$WORK/session.keys" | tr '\n' ' ')"
        sleep 0.1
    done
    sleep 1   # the dialog beeps; let every tone and frame finish
    rm -rf "$WORK/replayed"
    cp -r "$WORK/copy" "$WORK/replayed"
    "$REPLAY" --keys "$WORK/session.keys" --drive "$WORK/replayed/$DRIVE" --screen "$WORK/replay.png" \
        --text "$WORK/replay.txt" || fail "$2: the recording does not replay"
    convert "$WORK/replay.png" -sample '640x400!' "$WORK/expected.png"
    if grep -q 'ENTER FILE NAME' "$WORK/replay.txt"; then
        # The window shows the dialog's text cursor, which the replay's
        # picture leaves out: one underline of a cell, 8 x 2 pixels doubled.
        python3 "$HERE/x11_grab.py" "$WID" 0 "$WORK" >/dev/null || fail "no screenshot"
        DIFF=$(compare -metric AE "$WORK/frame-000.ppm" "$WORK/expected.png" null: 2>&1)
        [ "$DIFF" -le 32 ] || fail "$2: $DIFF pixels differ"
    else
        window_matches "$WORK/expected.png" "$2"
    fi
    echo "$2: the window shows the replay of its recording"
}

# open DRIVE PICTURE ARGS...: a fresh drive folder holding the fixtures as
# FOLDER/B/SAMPLE.PIC, FOLDER/TORN.PIC and FOLDER/rose.pic, kept as it was in
# the copy; the program opens FOLDER/PICTURE. DRIVE: the drive, in FOLDER.
open() {
    DRIVE=$1 PICTURE=$2
    shift 2
    [ -n "$APP_PID" ] && { kill "$APP_PID"; wait "$APP_PID"; APP_PID=; }
    rm -rf "$WORK/folder" "$WORK/copy" "$WORK/session.keys"
    mkdir -p "$WORK/folder/B"
    cp "$FIXTURES/SAMPLE.PIC" "$WORK/folder/B/SAMPLE.PIC"
    cp "$FIXTURES/SAMPLE.PIC" "$WORK/folder/rose.pic"
    cp "$FIXTURES/TORN.PIC" "$WORK/folder/TORN.PIC"
    cp -r "$WORK/folder" "$WORK/copy"
    start_app --record "$WORK/session.keys" --integer-scale --window 640x400 "$@" "$WORK/folder/$PICTURE"
}

ANSWERS='Enter "Y" "N" Enter'
open . rose.pic
recorded "Space \"R\" \"O\" \"S\" \"E\" $ANSWERS" "a picture opened by its name"
xdotool key Escape
recorded "Space \"R\" \"O\" \"S\" \"E\" $ANSWERS Esc" "the picture after the help page"

# With a --drive that holds it in a drive-letter folder, the name says the letter.
open . B/SAMPLE.PIC --drive "$WORK/folder"
recorded "Space \"B\" \":\" \"S\" \"A\" \"M\" \"P\" \"L\" \"E\" $ANSWERS" "a picture on drive B:"

# A torn picture: the load fails and the dialog asks again, as when typed.
open . TORN.PIC
recorded "Space \"T\" \"O\" \"R\" \"N\" $ANSWERS" "a torn picture"

# A missing picture the same.
open . NOTHERE.PIC
recorded "Space \"N\" \"O\" \"T\" \"H\" \"E\" \"R\" \"E\" $ANSWERS" "a missing picture"
