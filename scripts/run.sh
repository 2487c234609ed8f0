#!/bin/sh
# Sets up what is missing, builds, and starts DOTSMITH. Your drawings, the
# help pages and the fonts live in the drive directory: $DOTSMITH_DRIVE, or
# ~/DOTSMITH when that is not set. Extra arguments go to the program.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
DRIVE=${DOTSMITH_DRIVE:-$HOME/DOTSMITH}
mkdir -p "$DRIVE"
# The help pages and fonts the program expects on its drive; files already
# there (perhaps your own fonts) are kept.
for f in data/DSM-*.HLP data/DSMF-*.FNT; do
    [ -e "$DRIVE/$(basename "$f")" ] || cp "$f" "$DRIVE/"
done
exec ./build/dotsmith --drive "$DRIVE" "$@"
