"""Ornament and symbol strokes for table entries 95-100, in font units.

Font units as in geometry.Placement: u from the glyph's left bearing,
v upwards from the baseline; capitals are 21 units tall.
"""

import math

from hershey import load_font

# The card suits, a star and a shamrock of the symbol font, for every font
# but the ornamented one.  Indices are positions in symbolic.jhf.
SYMBOLS = [78, 79, 80, 77, 44, 72]  # heart, diamond, club, spade, star, shamrock


def symbol_glyphs(cap_units=21.0):
    """Symbol strokes scaled so that each stands on the baseline, cap-high."""
    glyphs = load_font("symbolic")
    out = []
    for index in SYMBOLS:
        g = glyphs[index]
        ys = [y for s in g.strokes for _, y in s]
        xs = [x for s in g.strokes for x, _ in s]
        scale = cap_units * 0.8 / (max(ys) - min(ys))
        left = min(xs)
        strokes = [[((x - left) * scale + 2, (max(ys) - y) * scale + 1) for x, y in s]
                   for s in g.strokes]
        width = (max(xs) - left) * scale + 4
        out.append((width, strokes))
    return out


def _diamond(u, v, du, dv):
    return [[(u, v + dv), (u + du, v), (u, v - dv), (u - du, v), (u, v + dv)]]


def _star(u, v, du, dv):
    """A four-pointed star with a hollow centre."""
    a, b = du * 0.3, dv * 0.3
    return [[(u, v + dv), (u + a, v + b), (u + du, v), (u + a, v - b), (u, v - dv),
             (u - a, v - b), (u - du, v), (u - a, v + b), (u, v + dv)]]


def _curl(u, v, r, start, sweep):
    """A spiral from (u, v), tightening to half its radius.

    start: angle (degrees, counter-clockwise from +u) of (u, v) seen from the
    spiral's first centre; sweep: turned angle, negative for clockwise.
    """
    a0 = math.radians(start)
    cu, cv = u - r * math.cos(a0), v - r * math.sin(a0)
    steps = 12
    points = []
    for i in range(steps + 1):
        t = i / steps
        a = a0 + math.radians(sweep) * t
        rr = r * (1 - 0.5 * t)
        points.append((cu + rr * math.cos(a), cv + rr * math.sin(a)))
    return [points]


def roman_ornaments():
    """Ornaments fitted to the complex Roman capitals of the ornamented font.

    95 stem letters B E H K L R (stem at u 5-6, serifs from u 2),
    96 O Q (counter centred at u 11, v 10.5), 97 V Y (arms at u 3 and 17.5),
    98 S (spine centre u 10), 99 G (spur at u 17), 100 U (stems at u 5 and 19).
    """
    stem = (_diamond(5.5, 10.5, 3.0, 3.5) + _curl(2.0, 21.0, 3.2, -90, -300)
            + _curl(2.0, 0.0, 3.2, 90, 300))
    counter = _star(11.0, 10.5, 4.0, 5.0)
    arms = _diamond(3.0, 24.0, 2.2, 2.5) + _diamond(17.5, 24.0, 2.2, 2.5)
    spine = _diamond(10.0, 10.5, 3.0, 3.5)
    spur = _diamond(17.5, 4.5, 2.5, 3.0)
    stems = _diamond(5.5, 12.0, 3.0, 3.5) + _diamond(19.5, 12.0, 3.0, 3.5)
    return [(0, s) for s in (stem, counter, arms, spine, spur, stems)]
