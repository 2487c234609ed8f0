"""Writing font files: 101 lines of an advance and a command string.

Items are read back one by one: a comma or a line end ends an item unless
it is in double quotes, and an unquoted text loses its outer blanks, so a
string holding a comma or starting with a blank is written in quotes.
After the 202 items a 0x1A end-of-file mark stops the reader; the
acknowledgement the Hershey data asks for follows it.
"""

NOTICE = """\
Lettering font of the DOTSMITH drawing program.
The glyph shapes are converted from the Hershey Fonts:
- The Hershey Fonts were originally created by Dr. A. V. Hershey while
  working at the U. S. National Bureau of Standards.
- The format of the Font data in the distribution used was originally
  created by James Hurt, Cognition, Inc., 900 Technology Park Drive,
  Billerica, MA 01821.
"""


def quote_if_needed(text):
    if '"' in text:
        raise ValueError("a command string cannot hold a double quote")
    if "," in text or text[:1] in (" ", "\t") or text != text.strip():
        return f'"{text}"'
    return text


def font_bytes(entries):
    lines = [f"{advance},{quote_if_needed(text)}" for advance, text in entries]
    body = "\r\n".join(lines) + "\r\n"
    notice = NOTICE.replace("\n", "\r\n")
    return (body + "\x1a" + notice).encode("ascii")


def write_font(path, entries):
    path.write_bytes(font_bytes(entries))
