"""Reading and writing the 8 x 8 glyph text format.

A glyph is a header line naming it, then 8 rows of 8 characters:
'#' for a lit pixel, '.' for a dark one.  Blank lines and lines
starting with ';' are ignored.  Headers are `code 0xNN ...` for a
character code, or `body NAME` / `mark NAME` for the parts the
composer puts together.
"""

ROWS = 8
COLS = 8


def parse(text, source="<text>"):
    """Returns a dict mapping (kind, name) to a list of 8 row ints."""
    glyphs = {}
    key = None
    rows = []
    for number, line in enumerate(text.splitlines(), 1):
        line = line.rstrip()
        if not line or line.startswith(";"):
            continue
        words = line.split()
        if words[0] in ("code", "body", "mark"):
            if key is not None:
                _finish(glyphs, key, rows, source, number)
            if len(words) < 2:
                raise ValueError(f"{source}:{number}: header without a name")
            name = int(words[1], 16) if words[0] == "code" else words[1]
            key = (words[0], name)
            if key in glyphs:
                raise ValueError(f"{source}:{number}: {key} defined twice")
            rows = []
            continue
        if key is None or len(line) != COLS or set(line) - {".", "#"}:
            raise ValueError(f"{source}:{number}: bad row {line!r}")
        rows.append(int(line.replace("#", "1").replace(".", "0"), 2))
    if key is not None:
        _finish(glyphs, key, rows, source, "end")
    return glyphs


def _finish(glyphs, key, rows, source, where):
    if len(rows) != ROWS:
        raise ValueError(f"{source}:{where}: {key} has {len(rows)} rows")
    glyphs[key] = rows


def load(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), str(path))


def rowText(row):
    return "".join("#" if row & (0x80 >> c) else "." for c in range(COLS))


def format(code, label, rows):
    lines = [f"code 0x{code:02X} {label}".rstrip()]
    lines += [rowText(r) for r in rows]
    return "\n".join(lines) + "\n"
