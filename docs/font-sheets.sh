#!/bin/sh
# Draws the font sheets docs/font-N.png (font-Na.png, font-Nb.png for a font
# that takes two pages) by replaying docs/font-N.keys in the program: each
# script types every glyph of DSMF-N.FNT in the lettering mode.
# usage: docs/font-sheets.sh [BUILD_DIR]
# (generators/fontgen/sheetkeys.py writes the key scripts from the fonts.)
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DRIVE=$(mktemp -d)
trap 'rm -rf "$DRIVE"' EXIT
cp data/DSMF-*.FNT data/DSM-*.HLP "$DRIVE"

for keys in docs/font-*.keys; do
    "$BUILD/dotsmith-replay" --keys "$keys" --drive "$DRIVE" --screen "${keys%.keys}.png"
done
