#!/usr/bin/env python3
"""Writes a window dump of xwd, of a 24- or 32-bit true-colour screen, as an
8-bit RGB PNG.

Usage: xwd-to-png.py DUMP.xwd OUTPUT.png
"""
import struct
import sys
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main(source, target):
    dump = open(source, "rb").read()
    header = struct.unpack(">25I", dump[:100])
    header_size, bits_per_pixel, bytes_per_line = header[0], header[11], header[12]
    width, height, byte_order, colours = header[4], header[5], header[7], header[19]
    if bits_per_pixel != 32:
        sys.exit("%s: %d bits a pixel; only 32 are read" % (source, bits_per_pixel))
    pixels = dump[header_size + 12 * colours:]
    # Least significant byte first: blue, green, red, unused.
    order = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
    rows = bytearray()
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
        rows.append(0)
        for x in range(0, 4 * width, 4):
            rows.extend(line[x + order[0]:x + order[0] + 1] + line[x + order[1]:x + order[1] + 1] +
                        line[x + order[2]:x + order[2] + 1])
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    open(target, "wb").write(png)


if __name__ == "__main__":
    main(*sys.argv[1:])
