#!/usr/bin/env python3
"""Draws docs/glyphs.png: all 256 glyphs of data/glyphs8x8.txt on a grid.

16 x 16 cells, each glyph at 3 x its size, rows and columns labelled with
the high and low hex digit (drawn with the glyphs themselves).
Usage: sheet.py [OUT.png] [--tall]   --tall stretches the pixels to the
narrow shape they have on the 640 x 200 screen, for judging the look.
"""

import pathlib
import struct
import sys
import zlib

import glyphfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent

INK, PAPER, GRID, LABEL = (0, 0, 0), (255, 255, 255), (170, 170, 200), (60, 60, 140)


def writePng(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b)."""
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    pathlib.Path(path).write_bytes(png)


def draw(table, sx, sy):
    gap = 2
    cellW, cellH = 8 * sx + gap, 8 * sy + gap
    margin = 8 * 2 + 8
    width = margin + 16 * cellW + gap
    height = margin + 16 * cellH + gap
    img = [[PAPER] * width for _ in range(height)]

    def blit(rows, x0, y0, px, py, colour):
        for r, bits in enumerate(rows):
            for c in range(8):
                if bits & (0x80 >> c):
                    for y in range(py):
                        for x in range(px):
                            img[y0 + r * py + y][x0 + c * px + x] = colour

    for i in range(17):
        for y in range(margin, height):
            for g in range(gap):
                img[y][margin + i * cellW + g] = GRID
        for x in range(margin, width):
            for g in range(gap):
                img[margin + i * cellH + g][x] = GRID
    hexDigits = "0123456789ABCDEF"
    for i, d in enumerate(hexDigits):
        digit = table[ord(d)]
        blit(digit, margin + i * cellW + gap + (cellW - gap - 16) // 2, 4, 2, 2, LABEL)
        blit(digit, 4, margin + i * cellH + gap + (cellH - gap - 16) // 2, 2, 2, LABEL)
    for code in range(256):
        x0 = margin + (code % 16) * cellW + gap
        y0 = margin + (code // 16) * cellH + gap
        blit(table[code], x0, y0, sx, sy, INK)
    return width, height, img


def main(argv):
    tall = "--tall" in argv
    paths = [a for a in argv if not a.startswith("--")]
    out = pathlib.Path(paths[0]) if paths else ROOT / "docs" / "glyphs.png"
    glyphs = glyphfile.load(ROOT / "data" / "glyphs8x8.txt")
    table = {name: rows for (kind, name), rows in glyphs.items() if kind == "code"}
    width, height, img = draw(table, 3, 7 if tall else 3)
    out.parent.mkdir(exist_ok=True)
    writePng(out, width, height, img)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
