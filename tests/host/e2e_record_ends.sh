#!/bin/sh
# How a recording ends when it cannot simply go on: played and recorded onto
# the same file, a playing cut short leaves the file as it was; on a full
# disk (a limit on file sizes here) the title and a flash of the border say
# so, the program ends with status 3 and the recording replays. Exit 77
# (skipped) when the tools are missing.
set -u
REAL_DOTSMITH=$1
REPLAY=$2
DOTSMITH=$REAL_DOTSMITH
. "$(dirname "$0")/xvfb_session.sh"

lay_data_drive

# A recording of 200 cursor keys after the start-up answers.
{
    echo '; DOTSMITH 0.0.0 recording of 2027-01-01 00:00:00 +0000'
    echo 'Space Enter "N" Enter Enter Esc'
    i=0
    while [ $i -lt 20 ]; do echo 'Right Right Right Right Right Down Down Down Down Down'; i=$((i + 1)); done
} >"$WORK/session.keys"
cp "$WORK/session.keys" "$WORK/before.keys"

# Cut short by the close box and ended at the exit question.
start_app --play "$WORK/session.keys" --speed 20 --record "$WORK/session.keys" --drive "$WORK/drive"
sleep 1
python3 "$HERE/x11_close.py" "$WID" || fail "cannot send the close request"
sleep 0.5
xdotool key y
wait_app_end
cmp -s "$WORK/session.keys" "$WORK/before.keys" || fail "the script played was changed by a playing cut short"
tokens "$WORK/session.keys.new" | tail -n 2 | tr '\n' ' ' | grep -q '^Close "Y" $' ||
    fail "the session's keys are not beside the script: $(cat "$WORK/session.keys.new")"
grep -q "session.keys.new" "$WORK/app.log" || fail "not said where the session's keys are: $(cat "$WORK/app.log")"
echo "cut short: the script played is as it was, the session beside it"

# Played to its end, then one key more and the exit question: the
# recording holds it all and takes the script's place.
rm -rf "$WORK/drive" "$WORK/session.keys.new"
cp -r "$WORK/start" "$WORK/drive"
start_app --play "$WORK/session.keys" --speed 1000 --record "$WORK/session.keys" --drive "$WORK/drive"
i=0
while [ "$(xdotool getwindowname "$WID")" != "DOTSMITH" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "the playing did not end: $(cat "$WORK/app.log")"
    sleep 0.1
done
xdotool key --delay 100 Left F6 y
wait_app_end
{ tokens "$WORK/before.keys"; printf 'Left\nF6\n"Y"\n'; } >"$WORK/want.tokens"
tokens "$WORK/session.keys" | cmp -s - "$WORK/want.tokens" ||
    fail "the recording does not hold the script and the keys after it: $(tokens "$WORK/session.keys" | tail -n 4 | tr '\n' ' ')"
[ ! -e "$WORK/session.keys.new" ] || fail "a recording left beside the script"
echo "played to its end: the recording replaces the script"

# A full disk: at most 512 bytes a file.
cat >"$WORK/limited.sh" <<LIMITED
#!/bin/sh
ulimit -f 1
exec "$REAL_DOTSMITH" "\$@"
LIMITED
chmod +x "$WORK/limited.sh"
DOTSMITH="$WORK/limited.sh"
rm -rf "$WORK/drive"
cp -r "$WORK/start" "$WORK/drive"
# The page at twice its height in the middle of the window: the border
# around it is black, white while it flashes.
start_app --record "$WORK/full.keys" --drive "$WORK/drive" --integer-scale --window 800x500
xdotool key --delay 30 space Return n Return Return Escape
sleep 1
mkdir "$WORK/frames"
python3 "$HERE/x11_grab.py" "$WID" 4 "$WORK/frames" >/dev/null &
GRAB_PID=$!
i=0
while ! xdotool getwindowname "$WID" | grep -q 'recording stopped'; do
    i=$((i + 1)); [ $i -gt 20 ] && fail "the title does not say the recording stopped: $(xdotool getwindowname "$WID")"
    xdotool key --delay 20 Right Right Right Right Right Right Right Right Right Right
done
wait "$GRAB_PID" || fail "cannot grab the window"
GRAB_PID=
flashed=
for f in "$WORK"/frames/frame-*.ppm; do
    [ "$(convert "$f" -format '%[fx:p{2,2}.r*255]' info:)" = 255 ] && flashed=yes
done
[ -n "$flashed" ] || fail "the border did not flash when the recording stopped"
xdotool key --delay 50 F6 y
app_ended
[ "$status" -eq 3 ] || fail "status $status after a full disk, not 3: $(cat "$WORK/app.log")"
grep -q "cannot write .*full.keys" "$WORK/app.log" || fail "not said on standard error: $(cat "$WORK/app.log")"
[ "$(wc -c <"$WORK/full.keys")" -le 512 ] || fail "the recording is larger than the disk"
"$REPLAY" --keys "$WORK/full.keys" --drive "$WORK/start" >"$WORK/replay.log" 2>&1 ||
    fail "the recording of a full disk does not replay: $(cat "$WORK/replay.log")"
echo "a full disk: said in the title, by a flash and on standard error, status 3, and the recording replays"
