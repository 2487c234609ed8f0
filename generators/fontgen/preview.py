"""PNG sheets of the fonts, drawn with the command interpreter.

Each sheet types every entry of the table in the layout of its font key
(letter colour 1, so without the second pass), then a sample text, and is
written at twice the page width with rows stretched to the page's true
4:3 shape.
"""

from interpreter import Page, Pen
from png import write_grey

SAMPLE = "The quick brown fox jumps over the lazy dog. HELLO, WORLD!"
ORNAMENT_SAMPLE = "BOLD HEROES, QUEER GUYS & VERY SLEEK RULERS"
# letters with an ornament in the ornamented font, as GlyphIndex -> entry
ORNAMENT_MAP = {34: 95, 37: 95, 40: 95, 43: 95, 44: 95, 50: 95, 47: 96, 49: 96,
                54: 97, 57: 97, 51: 98, 39: 99, 53: 100}
MARGIN = 6


def _codes(style):
    text = [chr(c) for c in range(33, 127)] + [chr(c) for c in range(127, 133)]
    sample = ORNAMENT_SAMPLE if style.ornaments == "roman" else SAMPLE
    return text, sample


def _fits(entries, style, page, word, x, y):
    total = sum(entries[ord(c) - 32][0] for c in word)
    if style.direction == "right":
        return x + total <= page.width - MARGIN
    if style.direction == "down":
        return y + total <= page.height - MARGIN
    return y - total >= MARGIN


def _type(page, entries, style, text, x, y, wrap):
    """Types text from (x, y) by the font key's rules; returns the end point.

    A new line starts before a word (or a single glyph of the table) that
    would run past the page.
    """
    pen = Pen(page)
    words = text.split(" ") if " " in text else list(text)
    for n, word in enumerate(words):
        if " " in text and n:
            word = " " + word
        if not _fits(entries, style, page, word, x, y):
            x, y = wrap(x, y)
            word = word.lstrip(" ")
        for ch in word:
            index = ord(ch) - 32
            advance, commands = entries[index]
            pen.x, pen.y = x, y
            if style.key == 7 and index in ORNAMENT_MAP:
                pen.run(entries[ORNAMENT_MAP[index]][1])
            pen.run(commands)
            if advance == 0:  # an ornament typed on its own: show it apart
                advance = round(style.cap_rows * (1.6 if style.direction == "right" else 0.7))
            if style.direction == "right":
                x += advance
            elif style.direction == "down":
                y += advance
            else:
                y -= advance
    return x, y


def _draw(style, entries, height):
    page = Page(640, height)
    pitch = round(style.cap_rows * 2.0)
    cross = round(style.cap_rows * 2.4 * 1.9)  # column pitch of turned fonts
    table, sample = _codes(style)
    if style.direction == "right":
        def wrap(x, y):
            return MARGIN, y + pitch
        x, y = _type(page, entries, style, table, MARGIN, MARGIN + round(style.cap_rows * 1.3), wrap)
        x, y = _type(page, entries, style, sample, MARGIN, y + pitch, wrap)
        return page, y + pitch
    # turned lines follow each other the way the glyphs' feet point
    if style.direction == "down":
        def wrap(x, y):
            return x - cross, MARGIN
        start = (page.width - MARGIN - round(style.cap_rows * 2.4 * 1.25), MARGIN)
    else:
        def wrap(x, y):
            return x + cross, page.height - MARGIN
        start = (MARGIN + round(style.cap_rows * 2.4 * 1.25), page.height - MARGIN)
    x, y = _type(page, entries, style, table, *start, wrap)
    x, y = _type(page, entries, style, sample, *wrap(x, y), wrap)
    return page, height


def write_sheet(path, style, entries):
    height = 200
    if style.direction == "right":
        _, used = _draw(style, entries, 1000)
        height = max(200, used)
    page, _ = _draw(style, entries, height)
    out_rows = round(height * 4.8)
    rows = []
    for j in range(out_rows):
        src = page.pixels[min(height - 1, int(j / 4.8))]
        rows.append(bytes(v for p in src for v in ((255, 255) if p else (0, 0))))
    write_grey(path, 1280, out_rows, rows)
