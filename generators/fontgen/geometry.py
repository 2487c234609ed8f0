"""Placing Hershey strokes on the 640 x 200 page.

The page's pixels are about 2.4 times taller than wide (the command
language turns with the factors 614/256 and 107/256 for the same reason),
so one font unit spans 2.4 times more columns than rows.
"""

import math

PIXEL_ASPECT = 2.4


def _rdp(points, tolerance):
    """Ramer-Douglas-Peucker simplification of one polyline."""
    if len(points) < 3:
        return list(points)
    (x0, y0), (x1, y1) = points[0], points[-1]
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    worst, index = -1.0, 0
    for i in range(1, len(points) - 1):
        px, py = points[i]
        if length == 0:
            d = math.hypot(px - x0, py - y0)
        else:
            d = abs(dy * (px - x0) - dx * (py - y0)) / length
        if d > worst:
            worst, index = d, i
    if worst <= tolerance:
        return [points[0], points[-1]]
    left = _rdp(points[: index + 1], tolerance)
    return left[:-1] + _rdp(points[index:], tolerance)


def _dedupe(points):
    out = []
    for p in points:
        if not out or out[-1] != p:
            out.append(p)
    return out


class Placement:
    """Maps font units to pixel offsets from the glyph origin.

    Font units: u along the line of text from the glyph's left bearing,
    v upwards from the baseline.  direction: "right" (upright glyphs),
    "down" (glyphs turned a quarter clockwise, tops to the right) or "up"
    (a quarter counter-clockwise, tops to the left).
    """

    def __init__(self, rows_per_unit, direction="right", slant=0.0):
        self.sy = rows_per_unit
        self.sx = rows_per_unit * PIXEL_ASPECT
        self.direction = direction
        self.slant = slant

    def to_pixel(self, u, v):
        u = u + self.slant * v
        if self.direction == "right":
            return (u * self.sx, -v * self.sy)
        if self.direction == "down":
            return (v * self.sx, u * self.sy)
        return (-v * self.sx, -u * self.sy)

    def advance(self, width_units):
        scale = self.sx if self.direction == "right" else self.sy
        return round(width_units * scale)

    def strokes(self, unit_strokes, tolerance):
        out = []
        for stroke in unit_strokes:
            pts = _dedupe([tuple(round(c) for c in self.to_pixel(u, v)) for u, v in stroke])
            out.append(_dedupe(_rdp(pts, tolerance)))
        return out
