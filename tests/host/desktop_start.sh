#!/bin/sh
# What the desktop program says before any window: without a display, one
# line of its own and nothing made (no ~/DOTSMITH, no recording); a wrong
# command line or key script to play, its exit status 2.
set -u
DOTSMITH=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# expect STATUS LINES GREP ENV... -- ARGS...: runs the program with only the
# given environment and an empty home; checks the exit status, the number
# of lines on standard error, a pattern in them, and that nothing was made.
expect() {
    want=$1 lines=$2 pattern=$3
    shift 3
    envs=
    while [ "$1" != "--" ]; do envs="$envs $1"; shift; done
    shift
    rm -rf "$WORK/home" "$WORK/out"
    mkdir "$WORK/home" "$WORK/out"
    # shellcheck disable=SC2086
    env -i PATH="$PATH" HOME="$WORK/home" $envs "$DOTSMITH" "$@" \
        >"$WORK/stdout" 2>"$WORK/stderr" </dev/null
    status=$?
    what="dotsmith $* (with$envs)"
    [ "$status" -eq "$want" ] || fail "$what: status $status, not $want: $(cat "$WORK/stderr")"
    [ "$(wc -l <"$WORK/stderr")" -eq "$lines" ] ||
        fail "$what: not $lines line(s) on standard error:
$(cat "$WORK/stderr")"
    grep -q -- "$pattern" "$WORK/stderr" || fail "$what: no '$pattern' in: $(cat "$WORK/stderr")"
    [ ! -s "$WORK/stdout" ] || fail "$what: wrote on standard output: $(cat "$WORK/stdout")"
    made=$(find "$WORK/home" "$WORK/out" -mindepth 1)
    [ -z "$made" ] || fail "$what: made $made"
    echo "ok: $what"
}

printf 'Space Enter\n"N" Entr\n' >"$WORK/bad.keys"
printf 'Space Enter\n' >"$WORK/good.keys"

expect 1 1 '^dotsmith: no display' --
expect 1 1 '^dotsmith: no display' -- --record "$WORK/out/session.keys" --play "$WORK/good.keys"
expect 1 1 '^dotsmith: no display' DISPLAY=:99999 -- --drive "$WORK/out"
expect 1 1 '^dotsmith: cannot open the display' SDL_VIDEODRIVER=x11 --
expect 2 1 "line 2: unknown key 'Entr'" -- --play "$WORK/bad.keys" --record "$WORK/out/s.keys"
expect 2 1 "cannot read key script" -- --play "$WORK/none.keys"
# A picture to open whose name is no DOS picture name is refused before
# anything is made, display or not.
for name in NINECHARS.PIC TWO.DOTS.PIC "A,B.PIC" "A*.PIC" ROSE.PTN ROSE .PIC; do
    expect 2 1 "is not a picture's name" -- "$WORK/$name"
done
expect 2 1 "no folder" -- "$WORK/nowhere/ROSE.PIC"
expect 2 1 "do not go together" -- --play "$WORK/good.keys" "$WORK/ROSE.PIC"
# The usage is the head of --help, up to its first blank line.
USAGE_LINES=$("$DOTSMITH" --help | sed '/^$/q' | grep -c .)
for args in "--speed 5" "--play $WORK/good.keys --speed 0" "--play $WORK/good.keys --speed x" \
            "--bell loud" "--video fast" "--video" "--record" "--play"; do
    # shellcheck disable=SC2086
    expect 2 "$USAGE_LINES" '^usage: dotsmith' -- $args
done
