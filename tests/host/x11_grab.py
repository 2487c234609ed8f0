"""Grabs an X window again and again for a while and keeps every picture
that differs from the one before, as OUTDIR/frame-NNN.ppm: fast enough to
catch a change that lasts a tenth of a second, which a screenshot program
started for each picture would miss.
With SECONDS 0, one picture. usage: x11_grab.py WINDOW_ID SECONDS OUTDIR"""
import ctypes
import ctypes.util
import os
import sys
import time


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("pad", ctypes.c_char * 256)]


def main():
    window, seconds, outdir = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(WindowAttributes)]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    attributes = WindowAttributes()
    x.XGetWindowAttributes(display, window, ctypes.byref(attributes))
    w, h = attributes.width, attributes.height
    all_planes, z_pixmap = 0xFFFFFFFF, 2
    last, kept = None, 0
    end = time.monotonic() + seconds
    while kept < 50:
        if kept > 0 and time.monotonic() >= end:
            break
        image = x.XGetImage(display, window, 0, 0, w, h, all_planes, z_pixmap)
        if not image:
            sys.exit("cannot grab the window")
        i = image.contents
        if i.bits_per_pixel != 32:
            sys.exit("a 24-bit display is needed")
        raw = ctypes.string_at(i.data, i.bytes_per_line * h)
        x.XDestroyImage(image)
        if raw == last:
            continue
        last = raw
        rgb = bytearray(w * h * 3)
        for row in range(h):
            line = raw[row * i.bytes_per_line: row * i.bytes_per_line + w * 4]
            out = row * w * 3
            rgb[out + 0: out + w * 3: 3] = line[2::4]
            rgb[out + 1: out + w * 3: 3] = line[1::4]
            rgb[out + 2: out + w * 3: 3] = line[0::4]
        with open(os.path.join(outdir, "frame-%03d.ppm" % kept), "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (w, h) + bytes(rgb))
        kept += 1
    x.XCloseDisplay(display)
    print(kept)


main()
