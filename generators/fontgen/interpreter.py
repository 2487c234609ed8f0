"""A small interpreter of the drawing-command language, for previews.

It follows the program's rules for everything a font file may hold
(moves, M, B, N, C, S, A, the number rules and the clamping of each move)
and refuses what a font file must not hold: the X and "=" references,
which only the program itself builds.
"""


class CommandError(Exception):
    pass


class Page:
    def __init__(self, width=640, height=200):
        self.width, self.height = width, height
        self.pixels = [bytearray(width) for _ in range(height)]

    def clamp(self, x, y):
        return min(max(x, 0), self.width - 1), min(max(y, 0), self.height - 1)

    def line(self, x1, y1, x2, y2, colour):
        dx, dy = abs(x2 - x1), abs(y2 - y1)
        sx, sy = (1 if x2 > x1 else -1), (1 if y2 > y1 else -1)
        x_major = dy < dx
        major, minor = (dx, dy) if x_major else (dy, dx)
        err = major // 2
        x, y = x1, y1
        for _ in range(major + 1):
            self.pixels[y][x] = colour
            err += minor
            if err >= major:
                err -= major
                if x_major:
                    y += sy
                else:
                    x += sx
            if x_major:
                x += sx
            else:
                y += sy


_STEPS = {"U": (0, -1), "D": (0, 1), "L": (-1, 0), "R": (1, 0),
          "E": (1, -1), "F": (1, 1), "G": (-1, 1), "H": (-1, -1)}


def _turn(v, m):
    sign = -1 if v < 0 else 1
    return sign * ((abs(v) * m + 128) // 256)


class Pen:
    def __init__(self, page, x=320, y=100):
        self.page = page
        self.x, self.y = x, y
        self.colour = 1
        self.scale = 0
        self.angle = 0

    def run(self, text):
        _Reader(self, text).run()


class _Reader:
    def __init__(self, pen, text):
        self.pen, self.text, self.pos = pen, text, 0
        self.no_draw = self.go_back = False

    def next_char(self):
        while self.pos < len(self.text) and self.text[self.pos] in " ;":
            self.pos += 1
        if self.pos >= len(self.text):
            return None
        c = self.text[self.pos].upper()
        self.pos += 1
        return c

    def number(self, first):
        negative = False
        c = first
        while c in ("+", "-"):
            negative ^= c == "-"
            c = self.next_char()
            if c is None:
                raise CommandError("number missing")
        if c == "=":
            raise CommandError("reference in file text")
        if not c.isdigit():
            raise CommandError(f"bad number at {c!r}")
        value, digits = 0, 0
        while c is not None and c.isdigit():
            digits += 1
            if digits == 5 and self.peek() is not None:
                raise CommandError("fifth digit")
            value = value * 10 + int(c)
            c = self.next_char()
        if c is not None:
            self.pos -= 1
        value &= 0xFFFF
        if value > 32767:
            value -= 65536
        return -value if negative else value

    def peek(self):
        save = self.pos
        c = self.next_char()
        self.pos = save
        return c

    def count(self):
        c = self.next_char()
        if c is None:
            return 1
        if c.isalpha():
            self.pos -= 1
            return 1
        if c.isdigit() or c in "+-=":
            return self.number(c)
        self.pos -= 1
        return 0

    def required(self, name):
        c = self.next_char()
        if c is None or c.isalpha():
            raise CommandError(f"{name} without a number")
        return self.number(c)

    def run(self):
        pen = self.pen
        while True:
            c = self.next_char()
            if c is None:
                return
            if c in _STEPS:
                n = self.count()
                sx, sy = _STEPS[c]
                self.relative(sx * n, sy * n)
            elif c == "M":
                first = self.next_char()
                if first is None:
                    raise CommandError("M without x")
                relative = first in "+-"
                x = self.number(first)
                if self.next_char() != ",":
                    raise CommandError("M without comma")
                second = self.next_char()
                if second is None:
                    raise CommandError("M without y")
                y = self.number(second)
                if relative:
                    self.relative(x, y)
                else:
                    self.move_to(x, y)
            elif c == "B":
                self.no_draw = True
            elif c == "N":
                self.go_back = True
            elif c == "C":
                n = self.required("C")
                if n < 4:
                    pen.colour = n & 1
            elif c == "S":
                n = self.required("S")
                if not 1 <= n <= 255:
                    raise CommandError("S out of range")
                pen.scale = n
            elif c == "A":
                n = self.required("A")
                if not 0 <= n <= 3:
                    raise CommandError("A out of range")
                pen.angle = n
            elif c == "X":
                raise CommandError("X reference in file text")
            else:
                raise CommandError(f"not a command: {c!r}")

    def relative(self, dx, dy):
        pen = self.pen
        if pen.scale:
            dx = int(dx * pen.scale / 4)
            dy = int(dy * pen.scale / 4)
        if pen.angle == 1:
            dx, dy = _turn(dy, 614), -_turn(dx, 107)
        elif pen.angle == 2:
            dx, dy = -dx, -dy
        elif pen.angle == 3:
            dx, dy = -_turn(dy, 614), _turn(dx, 107)
        self.move_to(pen.x + dx, pen.y + dy)

    def move_to(self, x, y):
        pen, page = self.pen, self.pen.page
        ox, oy = page.clamp(pen.x, pen.y)
        tx, ty = page.clamp(x, y)
        pen.x, pen.y = x, y
        if not self.no_draw:
            page.line(ox, oy, tx, ty, pen.colour)
        if self.go_back:
            pen.x, pen.y = ox, oy
        self.no_draw = self.go_back = False
