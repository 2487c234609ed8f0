#!/bin/sh
# Runs every command of the README's ```sh blocks and replays its key
# scripts (the ```keys blocks), so that what the README shows keeps working.
# A command that needs sudo is skipped; one the test command runs word for
# word (a line of scripts/test.sh or scripts/setup.sh holds it) is not run
# again, nor is scripts/test.sh, which runs this. The others run from the
# top of the source tree with a scratch HOME holding the files they name
# (~/DOTSMITH/LOGO.PIC, ~/photo.png), the build's programs first on the
# PATH, benchmarks for a moment each (BENCHMARK_MIN_TIME),
# scripts/run.sh's window under a virtual X server, ended with F6 and Y, and
# scripts/web.sh's server on a free port, ended once it has served the page.
# usage: tests/readme/run_readme_commands.sh [BUILD_DIR]     (default: build)
set -eu
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
BUILD=$(cd "${1:-build}" && pwd)
WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "README: $*" >&2; exit 1; }

# One command a line: continuation lines joined, comments and repeated
# blanks dropped. Key scripts go to keys-N files.
awk -v keys="$WORK/keys-" '
    /^```sh$/ { mode = "sh"; next }
    /^```keys$/ { mode = "keys"; n++; next }
    /^```/ { mode = ""; next }
    mode == "keys" { print > (keys n); next }
    mode == "sh" {
        line = line $0
        if (line ~ /\\$/) { sub(/\\$/, " ", line); next }
        sub(/[ \t]+#.*$/, "", line)
        gsub(/[ \t]+/, " ", line); sub(/^ /, "", line); sub(/ $/, "", line)
        if (line != "") print line
        line = ""
    }' README.md >"$WORK/commands"
[ -s "$WORK/commands" ] || fail "no commands found"

# The lines of the test command, in the same form.
awk '{ line = line $0; if (line ~ /\\$/) { sub(/\\$/, " ", line); next }
       gsub(/[ \t]+/, " ", line); print line; line = "" }' scripts/test.sh scripts/setup.sh >"$WORK/test-lines"

mkdir -p "$WORK/home/DOTSMITH" "$WORK/drive"
cp tests/fixtures/convert/blocks-16x5.PIC "$WORK/home/DOTSMITH/LOGO.PIC"
cp tests/fixtures/convert/photo-160x120.png "$WORK/home/photo.png"

virtual_display() {
    [ -n "$XVFB_PID" ] && return
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    while [ ! -s "$WORK/display" ]; do sleep 0.1; done
    DISPLAY=:$(cat "$WORK/display")
    export DISPLAY
}

# scripts/run.sh builds, then waits in the window: answer the start-up
# questions and end the program as a user would.
run_desktop() {
    virtual_display
    HOME="$WORK/home" DOTSMITH_DRIVE="$WORK/drive" SDL_AUDIODRIVER=dummy sh -c "$1" >"$WORK/log" 2>&1 &
    pid=$!
    i=0 wid=
    while [ -z "$wid" ]; do
        i=$((i + 1))
        [ $i -gt 3000 ] && { kill "$pid"; cat "$WORK/log"; fail "no window from: $1"; }
        kill -0 "$pid" 2>/dev/null || { cat "$WORK/log"; fail "ended without a window: $1"; }
        sleep 0.1
        wid=$(xdotool search --name '^DOTSMITH$' 2>/dev/null | head -n 1)
    done
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.5
    xdotool key --delay 100 space Return n Return Return Escape F6 y
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$WORK/log"; fail "exit status $status: $1"; }
}

# scripts/web.sh builds, then serves until stopped: fetch the page and its
# program from it, then stop it.
run_web() {
    DOTSMITH_WEB_PORT=0 sh -c "exec $1" >"$WORK/log" 2>&1 &
    pid=$!
    i=0 url=
    while [ -z "$url" ]; do
        i=$((i + 1))
        [ $i -gt 6000 ] && { kill "$pid"; cat "$WORK/log"; fail "no server from: $1"; }
        kill -0 "$pid" 2>/dev/null || { cat "$WORK/log"; fail "ended without serving: $1"; }
        sleep 0.1
        url=$(sed -n 's|^DOTSMITH at \(http://127.0.0.1:[0-9]*/\).*|\1|p' "$WORK/log")
    done
    status=0
    python3 - "$url" <<'FETCH' || status=$?
import sys, urllib.request
url = sys.argv[1]
assert b'dotsmith.js' in urllib.request.urlopen(url).read()
with urllib.request.urlopen(url + 'dotsmith.wasm') as wasm:
    assert wasm.headers['Content-Type'] == 'application/wasm', wasm.headers['Content-Type']
    assert wasm.read(4) == b'\0asm'
FETCH
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ "$status" -eq 0 ] || { cat "$WORK/log"; fail "the page was not served by: $1"; }
}

while IFS= read -r command; do
    case "$command" in
        *sudo*) echo "skipped, needs sudo: $command"; continue ;;
        ./scripts/test.sh) echo "is the test command that runs this: $command"; continue ;;
    esac
    if grep -qF -- "$command" "$WORK/test-lines"; then
        echo "run by the test command: $command"
        continue
    fi
    echo "running: $command"
    case "$command" in
        ./scripts/run.sh*) run_desktop "$command"; continue ;;
        ./scripts/web.sh*) run_web "$command"; continue ;;
    esac
    status=0
    (HOME="$WORK/home" PATH="$BUILD:$PATH" BENCHMARK_MIN_TIME=0.01 SDL_AUDIODRIVER=dummy \
        sh -c "$command") </dev/null >"$WORK/log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || { tail -n 30 "$WORK/log"; fail "exit status $status: $command"; }
done <"$WORK/commands"

for script in "$WORK"/keys-*; do
    [ -e "$script" ] || fail "no key scripts found"
    "$BUILD/dotsmith-replay" --keys "$script" --drive "$WORK/drive" || fail "key script $(basename "$script") does not replay: $(cat "$script")"
    echo "replayed: the key script beginning $(head -n 1 "$script")"
done
echo "README: every command ran"
