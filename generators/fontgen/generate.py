#!/usr/bin/env python3
"""Writes the lettering fonts DSMF-1.FNT ... DSMF-8.FNT from Hershey fonts.

usage: generate.py [--out DIR] [--preview DIR]
"""

import argparse
import sys
from pathlib import Path

from commands import encode
from fntfile import write_font
from fonts import FONTS
from geometry import Placement
from hershey import load_font
from ornaments import roman_ornaments, symbol_glyphs

ROOT = Path(__file__).resolve().parents[2]
ITEM_LIMIT = 254        # ReadItem splits an item when its 255th character is stored
ENTRY_COUNT = 101
PREFIX = "S4A0"         # full size, upright: scale and angle persist between strings
CAP_UNITS = 21.0        # Hershey capitals: y -12 (top) to 9 (baseline)
BASELINE_Y = 9


def _glyph_units(glyph):
    """Hershey strokes as (u, v): u from the left bearing, v up from the baseline."""
    return [[(x - glyph.left, BASELINE_Y - y) for x, y in s] for s in glyph.strokes]


def _fit(unit_strokes, place, style, return_home=False, max_tolerance=1.0):
    """Encode, coarsening the simplification until the item limit is kept.

    Returns the text and the tolerance used, or None when even the coarsest
    allowed simplification is too long.
    """
    tolerance = style.tolerance
    while tolerance <= max_tolerance + 1e-9:
        strokes = place.strokes(unit_strokes, tolerance)
        text = encode(strokes, PREFIX, bold=style.bold, return_home=return_home)
        if len(text) <= ITEM_LIMIT:
            return text, tolerance
        tolerance += 0.1
    return None


def build_font(style):
    place = Placement(style.cap_rows / CAP_UNITS, style.direction, style.slant)
    glyphs = load_font(style.source)
    simpler = load_font(style.fallback) if style.fallback else None
    entries, notes = [], []
    for index in range(95):
        g = glyphs[index]
        advance = place.advance(g.width) + style.tracking + (1 if style.bold else 0)
        if index == 0:
            entries.append((advance, PREFIX + "BU0"))  # the blank: an invisible move
            continue
        name = repr(chr(32 + index))
        if chr(32 + index) in style.borrowed:
            g = simpler[index]
            notes.append(f"{name} taken from {style.fallback}")
        fitted = _fit(_glyph_units(g), place, style)
        if fitted is None and simpler:
            # the single-stroke design of the same shape, on the same advance
            fitted = _fit(_glyph_units(simpler[index]), place, style)
            name += " (single-stroke design)"
        if fitted is None:
            raise ValueError(f"font {style.key}: {name} does not fit in one item")
        text, tol = fitted
        if tol > style.tolerance + 1e-9 or "single" in name:
            notes.append(f"{name} simplified at {tol:.1f} px")
        entries.append((advance, text))
    if style.ornaments == "roman":
        extras = roman_ornaments()
        for width, strokes in extras:
            text, _ = _fit(strokes, place, style, return_home=True, max_tolerance=2.0)
            entries.append((0, text))  # drawn over the capital that follows
    else:
        for width, strokes in symbol_glyphs(CAP_UNITS):
            text, _ = _fit(strokes, place, style, max_tolerance=2.0)
            entries.append((place.advance(width) + style.tracking, text))
    assert len(entries) == ENTRY_COUNT
    return entries, notes


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=ROOT / "data")
    parser.add_argument("--preview", type=Path, default=None,
                        help="also write font-N.png sheets into this directory")
    args = parser.parse_args(argv)
    args.out.mkdir(parents=True, exist_ok=True)
    for style in FONTS:
        entries, notes = build_font(style)
        path = args.out / f"DSMF-{style.key}.FNT"
        write_font(path, entries)
        longest = max(len(t) for _, t in entries)
        print(f"{path.name}: {style.title}, longest item {longest}")
        for note in notes:
            print("   ", note)
        if args.preview:
            from preview import write_sheet
            args.preview.mkdir(parents=True, exist_ok=True)
            write_sheet(args.preview / f"font-{style.key}.png", style, entries)
    return 0


if __name__ == "__main__":
    sys.exit(main())
