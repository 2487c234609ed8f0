# Sourced by the window tests: a virtual X server, the desktop program in
# it, and clean-up. Exit 77 (skipped) when the tools are missing.
# Needs DOTSMITH (the program) set by the test.

for tool in Xvfb xdotool convert compare python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
XVFB_PID=
APP_PID=
GRAB_PID=
cleanup() {
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
    [ -n "$GRAB_PID" ] && kill "$GRAB_PID" 2>/dev/null
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# tokens FILE: the tokens of a key script, one a line, without its comments.
tokens() { grep -v '^;' "$1" | tr -s ' \n' '\n\n' | grep -v '^$'; }

# lay_data_drive: $WORK/drive with the fonts and help pages, nothing else;
# $WORK/start keeps it as it was.
lay_data_drive() {
    mkdir "$WORK/drive"
    cp "$HERE"/../../data/DSM-*.HLP "$HERE"/../../data/DSMF-*.FNT "$WORK/drive"
    cp -r "$WORK/drive" "$WORK/start"
}

# Let the server choose a free display number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
i=0
while [ ! -s "$WORK/display" ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "Xvfb did not start"
    sleep 0.1
done
DISPLAY=:$(cat "$WORK/display")
export DISPLAY

# start_app ARGS...: starts the program and waits for its window (WID).
# Its sound goes to SDL's silent device unless AUDIO_DRIVER names another.
start_app() {
    SDL_AUDIODRIVER=${AUDIO_DRIVER:-dummy} "$DOTSMITH" "$@" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    WID=
    i=0
    while [ -z "$WID" ]; do
        i=$((i + 1)); [ $i -gt 100 ] && fail "no window appeared: $(cat "$WORK/app.log")"
        sleep 0.1
        WID=$(xdotool search --name '^DOTSMITH' 2>/dev/null | head -n 1)
    done
    xdotool windowfocus --sync "$WID" 2>/dev/null || true
    sleep 0.3
}

# wait_app_end: waits for the program to end by itself, which must be with 0.
wait_app_end() {
    app_ended
    [ "$status" -eq 0 ] || fail "dotsmith ended with status $status: $(cat "$WORK/app.log")"
}

# app_ended: waits (at most 10 s) for the program to end and sets `status`
# to its exit status.
app_ended() {
    i=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        i=$((i + 1)); [ $i -gt 100 ] && fail "the program did not end: $(cat "$WORK/app.log")"
        sleep 0.1
    done
    wait "$APP_PID"
    status=$?
    APP_PID=
}

# window_matches PNG WHAT: the window shows PNG exactly; a busy machine may
# still be working through the keys, so look again for a few seconds.
window_matches() {
    tries=0
    while :; do
        python3 "$HERE/x11_grab.py" "$WID" 0 "$WORK" >/dev/null || fail "no screenshot"
        DIFF=$(compare -metric AE "$WORK/frame-000.ppm" "$1" null: 2>&1)
        [ "$DIFF" = "0" ] && return 0
        tries=$((tries + 1))
        [ $tries -ge 20 ] && fail "$2: $DIFF pixels differ"
        sleep 0.5
    done
}
