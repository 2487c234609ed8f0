"""Minimal PNG writer for one-bit and grey images, standard library only."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_grey(path, width, height, rows, phys=None):
    """rows: sequence of bytes-like objects of `width` 8-bit grey values.

    phys: optional (x, y) pixels-per-unit pair recorded as the pixel shape.
    """
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    parts = [b"\x89PNG\r\n\x1a\n", _chunk(b"IHDR", header)]
    if phys:
        parts.append(_chunk(b"pHYs", struct.pack(">IIB", phys[0], phys[1], 0)))
    parts += [_chunk(b"IDAT", zlib.compress(raw, 9)), _chunk(b"IEND", b"")]
    with open(path, "wb") as out:
        out.write(b"".join(parts))
