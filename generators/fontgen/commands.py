"""Turning pixel polylines into drawing-command strings.

The pen starts at the glyph origin.  Every stroke begins with a pen-up move
(B prefix) to its first point and is drawn with relative moves; straight and
diagonal steps use the one-letter commands, everything else a relative M.
"""

# One-letter moves by the signs of (dx, dy) when |dx| == |dy| or one is 0.
BOLD_DY = 0
_DIAGONAL = {(1, -1): "E", (1, 1): "F", (-1, 1): "G", (-1, -1): "H"}


def _count(n):
    return "" if n == 1 else str(n)


def move(dx, dy):
    """The shortest command for one relative move of the pen."""
    if dx == 0 and dy == 0:
        return "U0"
    if dx == 0:
        return ("U" if dy < 0 else "D") + _count(abs(dy))
    if dy == 0:
        return ("L" if dx < 0 else "R") + _count(abs(dx))
    if abs(dx) == abs(dy):
        return _DIAGONAL[(1 if dx > 0 else -1, 1 if dy > 0 else -1)] + _count(abs(dx))
    return f"M{dx:+d},{dy:d}"


class Path:
    """Accumulates commands while tracking the pen position."""

    def __init__(self, prefix=""):
        self.text = prefix
        self.pen = (0, 0)

    def pen_up_to(self, point):
        if point != self.pen:
            self.text += "B" + move(point[0] - self.pen[0], point[1] - self.pen[1])
            self.pen = point

    def draw_to(self, point):
        self.text += move(point[0] - self.pen[0], point[1] - self.pen[1])
        self.pen = point

    def stroke(self, points):
        self.pen_up_to(points[0])
        if len(points) == 1:
            self.draw_to(points[0])  # a dot: a move of 0 sets the pen's pixel
        for p in points[1:]:
            self.draw_to(p)


def _order(strokes, bold):
    """Greedy stroke order and direction that keeps the pen-up moves short."""
    left = [list(s) for s in strokes if s]
    pen, ordered = (0, 0), []
    while left:
        best = None
        for i, s in enumerate(left):
            for candidate in (s, s[::-1]):
                cost = len(move(candidate[0][0] - pen[0], candidate[0][1] - pen[1]))
                if best is None or cost < best[0]:
                    best = (cost, i, candidate)
        _, i, chosen = best
        left.pop(i)
        ordered.append(chosen)
        pen = (chosen[0][0] + 1, chosen[0][1] + BOLD_DY) if bold else chosen[-1]
    return ordered


def encode(strokes, prefix="", bold=False, return_home=False):
    """Command text for a list of integer polylines (pixel offsets from the origin).

    bold: each stroke is drawn again one pixel to the right, which on a page
    whose pixels are 2.4 times taller than wide thickens vertical strokes to
    about the visual weight of a one-row horizontal stroke.
    return_home: end with the pen back at the origin, as an ornament must, since
    the glyph drawn after it starts where it leaves the pen.
    """
    path = Path(prefix)
    for points in _order(strokes, bold):
        path.stroke(points)
        if bold:
            for x, y in reversed(points):
                path.draw_to((x + 1, y + BOLD_DY))
    if return_home:
        path.pen_up_to((0, 0))
    return path.text
