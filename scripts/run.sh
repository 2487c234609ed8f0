#!/bin/sh
# Sets up what is missing, builds, and starts DOTSMITH. Your drawings live in
# the drive directory: $DOTSMITH_DRIVE, or ~/DOTSMITH when that is not set;
# the help pages and fonts come from data/ unless you put your own there.
# Extra arguments go to the program.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
DRIVE=${DOTSMITH_DRIVE:-$HOME/DOTSMITH}
mkdir -p "$DRIVE"
exec ./build/dotsmith --drive "$DRIVE" "$@"
