"""Box-drawing, shade and block glyphs (codes 0xB0-0xDF), built from rules.

Lines must meet across cell edges, so the positions are fixed once:
a single horizontal line is row 3, a double one rows 2 and 4; a single
vertical line is columns 3-4 (two pixels, as the pixels are narrow), a
double one columns 2 and 5.  Each glyph names the line type of its four
arms; the joins are worked out from that.
"""

NONE, SINGLE, DOUBLE = 0, 1, 2

# code: (up, down, left, right)
ARMS = {
    0xB3: (1, 1, 0, 0), 0xB4: (1, 1, 1, 0), 0xB5: (1, 1, 2, 0), 0xB6: (2, 2, 1, 0),
    0xB7: (0, 2, 1, 0), 0xB8: (0, 1, 2, 0), 0xB9: (2, 2, 2, 0), 0xBA: (2, 2, 0, 0),
    0xBB: (0, 2, 2, 0), 0xBC: (2, 0, 2, 0), 0xBD: (2, 0, 1, 0), 0xBE: (1, 0, 2, 0),
    0xBF: (0, 1, 1, 0), 0xC0: (1, 0, 0, 1), 0xC1: (1, 0, 1, 1), 0xC2: (0, 1, 1, 1),
    0xC3: (1, 1, 0, 1), 0xC4: (0, 0, 1, 1), 0xC5: (1, 1, 1, 1), 0xC6: (1, 1, 0, 2),
    0xC7: (2, 2, 0, 1), 0xC8: (2, 0, 0, 2), 0xC9: (0, 2, 0, 2), 0xCA: (2, 0, 2, 2),
    0xCB: (0, 2, 2, 2), 0xCC: (2, 2, 0, 2), 0xCD: (0, 0, 2, 2), 0xCE: (2, 2, 2, 2),
    0xCF: (1, 0, 2, 2), 0xD0: (2, 0, 1, 1), 0xD1: (0, 1, 2, 2), 0xD2: (0, 2, 1, 1),
    0xD3: (2, 0, 0, 1), 0xD4: (1, 0, 0, 2), 0xD5: (0, 1, 0, 2), 0xD6: (0, 2, 0, 1),
    0xD7: (2, 2, 1, 1), 0xD8: (1, 1, 2, 2), 0xD9: (1, 0, 1, 0), 0xDA: (0, 1, 0, 1),
}

# Rows of horizontal strokes and column groups of vertical strokes.
H_ROWS = {SINGLE: [3], DOUBLE: [2, 4]}
V_COLS = {SINGLE: [(3, 4)], DOUBLE: [(2, 2), (5, 5)]}
# The span a line type takes across the cell: (low, high).
H_SPAN = {SINGLE: (3, 3), DOUBLE: (2, 4)}
V_SPAN = {SINGLE: (3, 4), DOUBLE: (2, 5)}


def _target(near, far, edge, passes, lines, opposite, doubleJoin, strokeMeets):
    """Where one stroke of an arm stops, counted along the arm."""
    if lines == NONE:
        return edge
    if doubleJoin:
        return near if strokeMeets else far
    if opposite:
        return edge
    return near if (lines == DOUBLE and passes) else far


def boxGlyph(up, down, left, right):
    grid = [[0] * 8 for _ in range(8)]
    v = max(up, down)
    h = max(left, right)
    doubleJoin = v == DOUBLE and h == DOUBLE

    for side, kind in (("left", left), ("right", right)):
        if not kind:
            continue
        low, high = V_SPAN.get(v, (0, 0))
        near, far, edge = (low, high, 7) if side == "left" else (high, low, 0)
        opposite = right if side == "left" else left
        for row in H_ROWS[kind]:
            meets = up if row == H_ROWS[kind][0] else down
            stop = _target(near, far, edge, up and down, v, opposite, doubleJoin, meets)
            start = 0 if side == "left" else 7
            for col in range(min(start, stop), max(start, stop) + 1):
                grid[row][col] = 1

    for side, kind in (("up", up), ("down", down)):
        if not kind:
            continue
        low, high = H_SPAN.get(h, (0, 0))
        near, far, edge = (low, high, 7) if side == "up" else (high, low, 0)
        opposite = down if side == "up" else up
        for cols in V_COLS[kind]:
            meets = left if cols == V_COLS[kind][0] else right
            stop = _target(near, far, edge, left and right, h, opposite, doubleJoin, meets)
            start = 0 if side == "up" else 7
            for row in range(min(start, stop), max(start, stop) + 1):
                for col in range(cols[0], cols[1] + 1):
                    grid[row][col] = 1

    return [int("".join(map(str, r)), 2) for r in grid]


def _repeat(even, odd):
    return [even if r % 2 == 0 else odd for r in range(8)]


BLOCKS = {
    0xB0: _repeat(0b10001000, 0b00100010),   # light shade
    0xB1: _repeat(0b10101010, 0b01010101),   # medium shade
    0xB2: _repeat(0b11101110, 0b10111011),   # dark shade
    0xDB: [0xFF] * 8,                        # full block
    0xDC: [0x00] * 4 + [0xFF] * 4,           # lower half
    0xDD: [0xF0] * 8,                        # left half
    0xDE: [0x0F] * 8,                        # right half
    0xDF: [0xFF] * 4 + [0x00] * 4,           # upper half
}


def glyphs():
    """All glyphs of 0xB0-0xDF as {code: rows}."""
    out = dict(BLOCKS)
    for code, arms in ARMS.items():
        out[code] = boxGlyph(*arms)
    assert sorted(out) == list(range(0xB0, 0xE0))
    return out
