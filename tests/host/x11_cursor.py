"""Prints whether the X server's pointer cursor, where it is now, shows
anything ("shown") or is blank ("hidden"); "unknown" without the XFixes
library. usage: x11_cursor.py"""
import ctypes
import ctypes.util
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong))]


def main():
    found = ctypes.util.find_library("Xfixes")
    if not found:
        print("unknown")
        return 0
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    fixes = ctypes.CDLL(found)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    fixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        return 2
    image = fixes.XFixesGetCursorImage(display)
    if not image:
        return 2
    c = image.contents
    # Each pixel is ARGB: a cursor with no opaque pixel is hidden.
    shown = any(c.pixels[i] >> 24 for i in range(c.width * c.height))
    print("shown" if shown else "hidden")
    return 0


if __name__ == "__main__":
    sys.exit(main())
