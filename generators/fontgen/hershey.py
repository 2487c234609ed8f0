"""Reader for Hershey vector fonts in the .jhf text format.

Each glyph is one line: a 5-character number, a 3-character vertex count,
then pairs of characters.  The first pair holds the left and right bearing,
every further pair a point; " R" lifts the pen.  Coordinates are the
character codes minus ord('R'), with y growing downwards.
"""

from dataclasses import dataclass, field
from pathlib import Path

HERSHEY_DIR = Path("/usr/share/hershey-fonts")


@dataclass
class HersheyGlyph:
    left: int
    right: int
    strokes: list = field(default_factory=list)  # lists of (x, y)

    @property
    def width(self):
        return self.right - self.left


def _parse_line(line):
    count = int(line[5:8])
    body = line[8:]
    pairs = [body[i:i + 2] for i in range(0, 2 * count, 2)]
    left = ord(pairs[0][0]) - ord("R")
    right = ord(pairs[0][1]) - ord("R")
    strokes, current = [], []
    for pair in pairs[1:]:
        if pair == " R":
            if current:
                strokes.append(current)
            current = []
            continue
        current.append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
    if current:
        strokes.append(current)
    return HersheyGlyph(left, right, strokes)


def _join_continued_lines(text):
    """Some .jhf files wrap long glyphs; a glyph line always starts with its number."""
    lines = []
    for raw in text.splitlines():
        if not raw.strip():
            continue
        if lines and not raw[:5].strip().isdigit():
            lines[-1] += raw
        else:
            lines.append(raw)
    return lines


def load_font(name):
    """The glyphs of one font file, in file order (ASCII 32 upwards)."""
    path = HERSHEY_DIR / f"{name}.jhf"
    return [_parse_line(line) for line in _join_continued_lines(path.read_text())]
