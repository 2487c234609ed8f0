"""The eight lettering fonts: which Hershey font each is made from and how.

The font key decides the layout in the lettering mode: 2 writes downwards,
3 upwards, every other key to the right; 1 is the bold font, 5 the plain
single-stroke font, 7 has ornaments drawn before certain capitals.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class FontSpec:
    key: int
    title: str
    source: str           # Hershey font name (.jhf without extension)
    cap_rows: float       # height of a capital in pixel rows (upright glyphs)
    direction: str = "right"
    bold: bool = False
    tolerance: float = 0.5  # simplification tolerance in pixels
    tracking: int = 0     # extra pixels between glyphs
    ornaments: str = "symbols"  # or "roman" for the ornamented font
    slant: float = 0.0
    fallback: str = ""    # simpler source for glyphs too long for one item
    borrowed: str = ""    # characters always taken from the fallback source


# futuram draws { and } as angle brackets; its single-stroke sibling has
# real braces of the same width.
FONTS = [
    FontSpec(1, "bold sans", "futuram", 12, bold=True, tracking=1, fallback="futural",
             borrowed="{}"),
    FontSpec(2, "sans, written downwards", "futural", 12, direction="down"),
    FontSpec(3, "sans, written upwards", "futural", 12, direction="up"),
    FontSpec(4, "italic", "timesi", 12),
    FontSpec(5, "plain single stroke", "futural", 10),
    FontSpec(6, "large display", "futuram", 20, fallback="futural", borrowed="{}"),
    FontSpec(7, "ornamented Roman", "timesr", 15, ornaments="roman"),
    FontSpec(8, "script", "scripts", 14),
]
