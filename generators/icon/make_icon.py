"""Draws the program's icon, a one-bit page on a screen, as PNG files of a
few sizes (packaging/icons/dotsmith-N.png). Needs only python3:
    python3 generators/icon/make_icon.py
"""
import os
import struct
import zlib

# 16 x 16 dots: a frame, a line, a circle and the cursor dot.
DOTS = [
    "................",
    ".##############.",
    ".#............#.",
    ".#.........o..#.",
    ".#...ooo...o..#.",
    ".#..o...o.....#.",
    ".#.o.....o....#.",
    ".#.o.....o..x.#.",
    ".#.o.....o.x..#.",
    ".#..o...o.x...#.",
    ".#...ooo.x....#.",
    ".#......x.....#.",
    ".#.....x......#.",
    ".#............#.",
    ".##############.",
    "................",
]
COLOURS = {
    ".": (0, 0, 0, 0),          # outside: transparent
    "#": (0x55, 0x55, 0xFF, 255),  # the frame, light blue
    "o": (0xFF, 0xFF, 0xFF, 255),  # lit pixels, white
    "x": (0x55, 0xFF, 0xFF, 255),  # the line, light cyan
}
INSIDE = (0, 0, 0, 255)  # the page, black


def colour(row, col):
    c = DOTS[row][col]
    if c == "." and 1 < row < 14 and 1 < col < 14:
        return INSIDE
    return COLOURS[c]


def png(size):
    scale = size // 16
    rows = []
    for y in range(size):
        row = b"\x00"
        for x in range(size):
            row += bytes(colour(min(15, y // scale), min(15, x // scale)))
        rows.append(row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons")
    for size in (16, 32, 48, 64, 128, 256):
        with open(os.path.join(here, "dotsmith-%d.png" % size), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
