#!/usr/bin/env python3
"""Writes the key scripts docs/font-N.keys that type a font's sheet.

Each script starts the program, picks font N with Alt-T and letter colour
1, and types every glyph (codes 32-126, and 127-132 for entries 95-100)
in rows laid out with the cursor keys, the way a user would. Rows follow
the font key's writing direction: down the page in columns from the right
for font 2, up the page in columns from the left for font 3. A font whose
rows do not fit one page gets two scripts, font-Na.keys and font-Nb.keys.
docs/font-sheets.sh turns the scripts into docs/font-N.png.

usage: sheetkeys.py [--data DIR] [--out DIR] [KEY ...]
"""

import argparse
import sys
from pathlib import Path

from interpreter import Page, Pen

ROOT = Path(__file__).resolve().parents[2]
STARTUP = 'Space Enter "N" Enter Enter Esc'
ORNAMENTS = {34: 95, 37: 95, 40: 95, 43: 95, 44: 95, 50: 95, 47: 96, 49: 96,
             54: 97, 57: 97, 51: 98, 39: 99, 53: 100}
MARGIN = 4          # pixels kept free at the page's edges
LINE_GAP = {"right": 3, "down": 8, "up": 8}   # between rows (pixel rows) or columns
SPREAD = {"right": 6, "down": 16, "up": 16}    # at most this much more where room is left
ORNAMENT_GAP = 8    # across, between ornaments of advance 0
# Groups of codes in the order typed. A group of signs goes behind the
# previous row, after a blank, when it fits there whole; the letters always
# start a row.
GROUPS = [range(33, 48), range(48, 65), range(65, 91), range(91, 97),
          range(97, 123), range(123, 127), range(127, 133)]
OWN_ROWS = {65, 97}
SAMPLES = {7: "GREAT HOUSE OF BLUE VELVET SKY"}
# Without a full stop: the cursor dot waits after the last glyph.
SAMPLE = "The quick brown fox jumps over the lazy dog"


def read_font(path):
    """The 101 (advance, commands) entries of a font file written by fntfile."""
    text = path.read_bytes().split(b"\x1a")[0].decode("ascii")
    entries = []
    for line in text.split("\r\n")[:101]:
        advance, commands = line.split(",", 1)
        if commands.startswith('"'):
            commands = commands[1:-1]
        entries.append((int(advance), commands))
    assert len(entries) == 101, path
    return entries


class Direction:
    """Along: the writing direction; across: from one row to the next."""

    def __init__(self, name):
        self.name = name

    def to_page(self, along, across):
        if self.name == "down":
            return -across, along
        if self.name == "up":
            return across, -along
        return along, across

    def from_page(self, dx, dy):
        if self.name == "down":
            return dy, -dx
        if self.name == "up":
            return -dy, dx
        return dx, dy

    def bounds(self):
        """(along, across) ranges of the drawing area, StatusRow excluded."""
        x0, x1, y0, y1 = 0, 639, 0, 191
        corners = [self.from_page(x, y) for x in (x0, x1) for y in (y0, y1)]
        alongs = [a for a, _ in corners]
        acrosses = [c for _, c in corners]
        return (min(alongs), max(alongs)), (min(acrosses), max(acrosses))


class Extent:
    def __init__(self, along=(0, 0), across=(0, 0)):
        self.along, self.across = along, across


def measure(entries, index, key, direction):
    """How far an entry (with its ornament in font 7) reaches from its origin."""
    page = Page()
    pen = Pen(page, 320, 100)
    if key == 7 and index in ORNAMENTS:
        pen.run(entries[ORNAMENTS[index]][1])
    pen.run(entries[index][1])
    points = [direction.from_page(x - 320, y - 100)
              for y, row in enumerate(page.pixels) for x, lit in enumerate(row) if lit]
    if not points:
        return Extent()
    alongs = [a for a, _ in points]
    acrosses = [c for _, c in points]
    return Extent((min(alongs), max(alongs)), (min(acrosses), max(acrosses)))


class Glyph:
    def __init__(self, code, entries, key, direction):
        self.code = code
        index = code - 32
        self.extent = measure(entries, index, key, direction)
        advance = entries[index][0]
        # An ornament does not move the cursor; the script steps past it.
        self.step = advance if advance != 0 else self.extent.along[1] + ORNAMENT_GAP
        self.moves_itself = advance != 0


def fits_row(glyphs, along_range):
    start = row_start(glyphs, along_range)
    end = start + sum(g.step for g in glyphs[:-1]) + glyphs[-1].extent.along[1]
    return end <= along_range[1] - MARGIN


def row_start(glyphs, along_range):
    """Where a row's first glyph stands: its strokes clear of the margin,
    the cursor on the page."""
    return max(along_range[0], along_range[0] + MARGIN - min(g.extent.along[0] for g in glyphs))


def pieces_of(group, along_range):
    """A group too long for one row, cut into pieces of about equal length."""
    greedy, row = [], []
    for g in group:
        if row and not fits_row(row + [g], along_range):
            greedy.append(row)
            row = []
        row.append(g)
    greedy.append(row)
    size = -(-len(group) // len(greedy))
    even = [group[i:i + size] for i in range(0, len(group), size)]
    if len(even) == len(greedy) and all(fits_row(p, along_range) for p in even):
        return even
    return greedy


def rows_of(groups, along_range, own_rows=frozenset()):
    """Rows of the groups' glyphs: a group joins the last row, after a blank,
    when it fits there whole, unless it was cut in pieces or its first code
    is one of own_rows."""
    rows = []
    for group in groups:
        pieces = pieces_of(group, along_range)
        for piece in pieces:
            joins = rows and len(pieces) == 1 and piece[0].code not in own_rows
            joined = rows[-1] + [piece[0].blank] + piece if joins else None
            if joined and fits_row(joined, along_range):
                rows[-1] = joined
            else:
                rows.append(piece)
    return rows


def _placed(rows, across_range, gap, spread):
    """Where the rows of a page stand across it, or None when they do not fit.
    With a spread, up to that much more gap is put between the rows where
    the page has room."""
    def place(extra):
        out, last = [], None
        for row in rows:
            low = min(g.extent.across[0] for g in row)
            at = across_range[0] + MARGIN - low if last is None else last + gap + extra - low
            out.append((at, row))
            last = at + max(g.extent.across[1] for g in row)
        return out, last

    out, last = place(0)
    if last > across_range[1] - MARGIN and len(rows) > 1:
        return None
    if len(rows) > 1 and spread:
        extra = min(spread, (across_range[1] - MARGIN - last) // (len(rows) - 1))
        out, last = place(extra)
        # what room is left goes half above the rows, half below
        shift = (across_range[1] - MARGIN - last) // 2
        out = [(at + shift, row) for at, row in out]
    return out


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def moves(frm, to):
    keys = []
    dx, dy = to[0] - frm[0], to[1] - frm[1]
    if dx:
        keys.append(f"{'Right' if dx > 0 else 'Left'}*{abs(dx)}")
    if dy:
        keys.append(f"{'Down' if dy > 0 else 'Up'}*{abs(dy)}")
    return " ".join(keys)


def row_keys(row, along, across, direction, cursor):
    """The keys that go to the row's start and type it; and where they end."""
    here = direction.to_page(along, across)
    keys, run = [moves(cursor, here)], ""
    for g in row:
        if g.code <= 126:
            run += chr(g.code)
        else:
            keys += [quoted(run)] if run else []
            run = ""
            keys.append(f"Chr-{g.code}")
        along += g.step
        if not g.moves_itself:
            keys += [quoted(run)] if run else []
            run = ""
            keys.append(moves(here, direction.to_page(along, across)))
        here = direction.to_page(along, across)
    keys += [quoted(run)] if run else []
    return " ".join(k for k in keys if k), here


def script(key, direction, placed, part, parts):
    name = f"font {key}" + (f", part {part} of {parts}" if parts > 1 else "")
    lines = [f"; The sheet of {name}: every glyph typed in the lettering mode,",
             "; rows laid out with the cursor keys (made by generators/fontgen/sheetkeys.py).",
             STARTUP + "        ; start-up answers, leave help",
             f'Alt-T "{key}" Enter "1"                ; font {key}, letter colour 1']
    cursor = (0, 0)
    for across, row in placed:
        keys, cursor = row_keys(row, row_start(row, direction.bounds()[0]), across, direction, cursor)
        lines.append(keys)
    return "\n".join(lines) + "\n"


def sheet_scripts(key, entries, direction_name):
    direction = Direction(direction_name)
    along_range, across_range = direction.bounds()
    gap = LINE_GAP[direction_name]
    blank = Glyph(32, entries, key, direction)

    def glyphs(codes):
        out = [Glyph(c, entries, key, direction) for c in codes if entries[c - 32][1]]
        for g in out:
            g.blank = blank
        return out

    groups = [glyphs(codes) for codes in GROUPS]
    # Ornaments do not move the cursor: the script steps past each by the
    # same amount, so that they stand in a row of equal cells.
    ornaments = [g for group in groups for g in group if not g.moves_itself]
    if ornaments:
        cell = max(g.extent.along[1] for g in ornaments) - min(g.extent.along[0] for g in ornaments)
        for g in ornaments:
            g.step = cell + ORNAMENT_GAP
    rows = rows_of(groups, along_range, OWN_ROWS)
    sample = rows_of([glyphs(map(ord, w)) for w in SAMPLES.get(key, SAMPLE).split(" ")], along_range)
    pages = paged(rows, sample, across_range, gap)
    return [script(key, direction, _placed(p, across_range, gap, SPREAD[direction_name]), n + 1, len(pages))
            for n, p in enumerate(pages)]


def paged(rows, sample, across_range, gap):
    """The rows on one page, or else on two, cut where a group starts so that
    the pages are about as full as each other; the sample text follows on
    the last page where it fits there whole."""
    def fits(page):
        return _placed(page, across_range, gap, 0) is not None

    def with_sample(page):
        return page + sample if fits(page + sample) else page

    if fits(rows):
        return [with_sample(rows)]
    starts = {codes[0] for codes in GROUPS}
    cuts = [n for n in range(1, len(rows)) if rows[n][0].code in starts
            and fits(rows[:n]) and fits(rows[n:])]
    if not cuts:
        raise ValueError("the glyphs do not fit on two pages")
    n = min(cuts, key=lambda n: abs(2 * n - len(rows) - len(sample)))
    return [rows[:n], with_sample(rows[n:])]


DIRECTIONS = {2: "down", 3: "up"}


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=Path, default=ROOT / "data")
    parser.add_argument("--out", type=Path, default=ROOT / "docs")
    parser.add_argument("keys", nargs="*", type=int, default=list(range(1, 9)))
    args = parser.parse_args(argv)
    for key in args.keys:
        entries = read_font(args.data / f"DSMF-{key}.FNT")
        scripts = sheet_scripts(key, entries, DIRECTIONS.get(key, "right"))
        for old in args.out.glob(f"font-{key}*.keys"):
            old.unlink()
        names = [f"font-{key}.keys"] if len(scripts) == 1 else \
            [f"font-{key}{chr(ord('a') + n)}.keys" for n in range(len(scripts))]
        for name, text in zip(names, scripts):
            (args.out / name).write_text(text)
            print(args.out / name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
