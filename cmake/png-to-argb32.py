#!/usr/bin/env python3
"""Writes the pixels of an 8-bit RGBA PNG as rows of 32-bit ARGB words in the
byte order of a little-endian machine (B, G, R, A): the memory of a Qt image
in Format_ARGB32, so the program takes them as they stand, with nothing to
decode or convert at start.

Usage: png-to-argb32.py PNG OUTPUT
"""
import struct
import sys
import zlib


def chunks(data):
    position = 8
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        yield kind, data[position + 8:position + 8 + length]
        position += 12 + length


def paeth(left, up, up_left):
    estimate = left + up - up_left
    distances = (abs(estimate - left), abs(estimate - up), abs(estimate - up_left))
    if distances[0] <= distances[1] and distances[0] <= distances[2]:
        return left
    return up if distances[1] <= distances[2] else up_left


def rgba_rows(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    header, compressed = None, b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: only 8-bit RGBA without interlacing is read here")
    raw = zlib.decompress(compressed)
    stride = width * 4
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - 4] if x >= 4 else 0
            up_left = previous[x - 4] if x >= 4 else 0
            predictor = (0, left, previous[x], (left + previous[x]) // 2,
                         paeth(left, previous[x], up_left))[kind]
            row[x] = (row[x] + predictor) & 0xFF
        rows.append(row)
        previous = row
    return width, height, rows


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    _, _, rows = rgba_rows(sys.argv[1])
    with open(sys.argv[2], "wb") as output:
        for row in rows:
            pixels = bytearray(len(row))
            pixels[0::4], pixels[1::4], pixels[2::4], pixels[3::4] = row[2::4], row[1::4], row[0::4], row[3::4]
            output.write(pixels)


main()
