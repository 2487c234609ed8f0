#!/bin/sh
# Draws the converter's two pictures in docs/ with the programs of a build:
#   picture-as-png.png      the page of docs/tools-page.keys, saved with F2
#                           in the program and converted to a 4:3 PNG
#   png-in-the-program.png  a photo-like PNG brought in with --dither and
#                           loaded at start-up, as the replay shows it
# usage: docs/convert-screens.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The tools page, then F2, no new name: the program writes DEFAULT.PIC.
{ cat docs/tools-page.keys; echo 'F2 "N"'; } > "$WORK/save.keys"
"$BUILD/dotsmith-replay" --keys "$WORK/save.keys" --drive "$WORK"
"$BUILD/dotsmith-convert" --force --aspect "$WORK/DEFAULT.PIC" docs/picture-as-png.png

# The photo onto the page, then start-up loading it as PHOTO.
"$BUILD/dotsmith-convert" --dither tests/fixtures/convert/photo-160x120.png "$WORK/PHOTO.PIC"
printf '%s\n' 'Space "PHOTO" Enter Enter Enter Enter Esc' > "$WORK/load.keys"
"$BUILD/dotsmith-replay" --keys "$WORK/load.keys" --drive "$WORK" --screen docs/png-in-the-program.png
