#!/usr/bin/env python3
"""Gives the fully transparent pixels of RGBA PNGs the colour of their nearest visible neighbours.

rsvg-convert writes transparent pixels as black. A renderer that filters a scaled sprite without
premultiplied alpha blends that black into the edges, so a white glyph tinted by the theme would get
a dark fringe. After this pass the edges only ever blend with the glyph's own colour. Alpha is kept.

Usage: python3 tools/bleed_transparent.py FILE.png [FILE.png ...]  (rewrites the files in place)
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Rings of neighbours to grow the colour by; filtering never reaches further than a pixel or two.
PASSES = 4


def chunks(data):
    position = len(SIGNATURE)
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        yield kind, data[position + 8:position + 8 + length]
        position += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def unfilter(raw, width, height, stride=4):
    row_bytes = width * stride
    rows, previous, position = [], bytearray(row_bytes), 0
    for _ in range(height):
        kind, line = raw[position], bytearray(raw[position + 1:position + 1 + row_bytes])
        position += 1 + row_bytes
        for i in range(row_bytes):
            left = line[i - stride] if i >= stride else 0
            up = previous[i]
            corner = previous[i - stride] if i >= stride else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 0xFF
        rows.append(line)
        previous = line
    return rows


def bleed(rows, width, height):
    filled = [[rows[y][4 * x + 3] > 0 for x in range(width)] for y in range(height)]
    for _ in range(PASSES):
        grown = []
        for y in range(height):
            for x in range(width):
                if filled[y][x]:
                    continue
                near = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                        if 0 <= x + dx < width and 0 <= y + dy < height and filled[y + dy][x + dx]]
                if near:
                    for channel in range(3):
                        total = sum(rows[ny][4 * nx + channel] for nx, ny in near)
                        rows[y][4 * x + channel] = total // len(near)
                    grown.append((x, y))
        if not grown:
            break
        for x, y in grown:
            filled[y][x] = True


def process(path):
    data = open(path, "rb").read()
    if not data.startswith(SIGNATURE):
        raise SystemExit(f"{path}: not a PNG")
    header, pixels, others = None, b"", []
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            pixels += body
        elif kind != b"IEND":
            others.append((kind, body))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour != 6 or interlace:
        return False  # only 8-bit RGBA has transparent pixels to fix
    rows = unfilter(zlib.decompress(pixels), width, height)
    bleed(rows, width, height)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    out = SIGNATURE + chunk(b"IHDR", header)
    out += b"".join(chunk(kind, body) for kind, body in others)
    out += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(out)
    return True


def main():
    for path in sys.argv[1:]:
        process(path)


if __name__ == "__main__":
    main()
