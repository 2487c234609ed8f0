#!/bin/sh
# Records a session typed into the real window with xdotool, replays the
# recording with dotsmith-replay on a copy of the drive as it was at the
# start, and plays it back in the window: the screen, the saved picture (the
# Canvas byte for byte) and every file of the drive must come out the same.
# Exit 77 (skipped) when the tools are missing.
set -u
DOTSMITH=$1
REPLAY=$2
. "$(dirname "$0")/xvfb_session.sh"

EXPECTED=
# type_keys XDOTOOL-KEYS TOKENS: types the keys and waits until the program
# has taken them all, as the recording shows; the program's key buffer is
# small and its beeps take their time, so keys go in a few at a time.
type_keys() {
    # shellcheck disable=SC2086
    xdotool key --delay 30 $1
    EXPECTED="$EXPECTED $2"
    printf '%s\n' "$EXPECTED" | tr -s ' ' '\n' | grep -v '^$' >"$WORK/expected.tokens"
    i=0
    while ! tokens "$WORK/session.keys" | cmp -s - "$WORK/expected.tokens"; do
        i=$((i + 1))
        [ $i -gt 100 ] && fail "the recording is not what was typed:
$(tokens "$WORK/session.keys" | diff - "$WORK/expected.tokens")"
        sleep 0.1
    done
}

lay_data_drive

start_app --record "$WORK/session.keys" --integer-scale --window 640x400 --drive "$WORK/drive"
head -n 1 "$WORK/session.keys" | grep -qx ';! extras' ||
    fail "no extras line: $(cat "$WORK/session.keys")"
sed -n 2p "$WORK/session.keys" | grep -q '^; DOTSMITH .* recording of ' ||
    fail "no header line: $(cat "$WORK/session.keys")"

type_keys "space Return n Return" 'Space Enter "N" Enter'
type_keys "Return Escape" 'Enter Esc'
type_keys "F7 plus plus Escape" 'F7 "+" "+" Esc'
type_keys "Right Right Right Down Down F9" 'Right Right Right Down Down F9'
type_keys "Right Right Right Right Down Down Down F10 1" 'Right Right Right Right Down Down Down F10 "1"'
type_keys "Home Home F4 1 alt+c Next" 'Home Home F4 "1" Alt-C PgDn'
# Undone and redone in the window: the replay must do the same.
type_keys "ctrl+z ctrl+z ctrl+y" 'Ctrl-Z Ctrl-Z Ctrl-Y'
type_keys "Tab shift+Tab alt+minus ctrl+Return ctrl+a" 'Tab Shift-Tab Alt-Minus Ctrl-J Ctrl-A'
# Lettering in font 1: capitals with Caps Lock on, a small letter with Shift,
# a quote and a backslash; Esc leaves it.
type_keys "alt+t 1 Return 1" 'Alt-T "1" Enter "1"'
type_keys "d shift+o quotedbl backslash t Escape" '"D" "o" "\"" "\\" "T" Esc'
# The close box asks the exit question; N goes on.
python3 "$HERE/x11_close.py" "$WID" || fail "cannot send the close request"
type_keys "n" 'Close "N"'

# The window shows what the replay of the recording so far draws.
cp -r "$WORK/start" "$WORK/replay-now"
"$REPLAY" --keys "$WORK/session.keys" --drive "$WORK/replay-now" --screen "$WORK/replay.png" ||
    fail "the recording does not replay"
convert "$WORK/replay.png" -sample '640x400!' "$WORK/expected.png"
window_matches "$WORK/expected.png" "window and replay of the recording"
echo "the window shows what the replay of the recording shows"
cp "$WORK/session.keys" "$WORK/partial.keys"

# F2, keep the name, no restart: the picture is saved and the program ends.
xdotool key --delay 30 F2 n n
wait_app_end
cp -r "$WORK/start" "$WORK/replay-drive"
"$REPLAY" --keys "$WORK/session.keys" --drive "$WORK/replay-drive" || fail "replay failed"
[ -f "$WORK/drive/DEFAULT.PIC" ] || fail "the session saved no picture"
diff -r "$WORK/drive" "$WORK/replay-drive" || fail "the replay's drive differs from the session's"
echo "replay of the recording: the same picture, byte for byte, and the same files"

# Played in the window at 20 keys a second, then the keyboard is the user's:
# the keys typed while it plays are ignored, the ones after go on from it.
cp -r "$WORK/start" "$WORK/played"
start_app --play "$WORK/partial.keys" --speed 20 --record "$WORK/again.keys" \
    --integer-scale --window 640x400 --drive "$WORK/played"
xdotool key --delay 30 Right Right Down Escape
i=0
while xdotool getwindowname "$WID" | grep -q playing; do
    i=$((i + 1)); [ $i -gt 200 ] && fail "the playing did not end: $(cat "$WORK/app.log")"
    sleep 0.1
done
window_matches "$WORK/expected.png" "window after playing"
xdotool key --delay 30 F2 n n
wait_app_end
diff -r "$WORK/drive" "$WORK/played" || fail "the played session's drive differs"
tokens "$WORK/session.keys" >"$WORK/session.tokens"
tokens "$WORK/again.keys" | diff - "$WORK/session.tokens" ||
    fail "the recording of the played session differs from the first recording"
echo "played back: the same screen, picture and recording"
