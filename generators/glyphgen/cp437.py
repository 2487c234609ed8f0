"""What each of the 256 codes of code page 437 stands for, as Unicode.

Used only to label the glyphs in the data file so that a reader can
find a character; the pixels do not depend on it.
"""

_LOW = ("\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼")
_HIGH = ("ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
         "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
         "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0")

UNICODE = _LOW + "".join(chr(c) for c in range(32, 127)) + "⌂" + _HIGH
assert len(UNICODE) == 256

_NAMES = {0x00: "(null)", 0x20: "(space)", 0xFF: "(no-break space)"}


def label(code):
    return _NAMES.get(code, UNICODE[code])
