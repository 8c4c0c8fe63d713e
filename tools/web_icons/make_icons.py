#!/usr/bin/env python3
"""Draws the web package's icons: the game's face (a skin-coloured head with eyes, brows and a
smile) on its theme colour, as PNG files for the manifest and the home screen, and favicon.ico.
Python's standard library only; every shape is sampled 4 x 4 times per pixel, so edges are
smooth at any size.

    make_icons.py OUT
"""
import math
import pathlib
import struct
import sys
import zlib

THEME = (0x4f, 0xc3, 0xf7)  # the loading bar's blue; the manifest's theme colour
SKIN = (0xf5, 0xc9, 0xa6)
HAIR = (0x6b, 0x3e, 0x26)
DARK = (0x2a, 0x2a, 0x3a)
LIPS = (0xe8, 0x6a, 0x7a)
SAMPLES = 4

# name: (side in pixels, whether the face keeps to the maskable safe zone)
ICONS = {'icon-192.png': (192, False), 'icon-512.png': (512, False),
         'icon-maskable-512.png': (512, True), 'apple-touch-icon.png': (180, True)}
FAVICON_SIDES = (16, 32, 48)


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def colour_at(x, y, maskable):
    """The colour at (x, y) in the unit square, y down; None outside the icon's rounded
    square."""
    if not maskable:  # a rounded square; a maskable icon is full-bleed, the launcher shapes it
        corner = 0.18
        dx = max(corner - x, x - (1 - corner), 0)
        dy = max(corner - y, y - (1 - corner), 0)
        if dx * dx + dy * dy > corner * corner:
            return None
    scale = 0.8 if maskable else 1.0  # the safe zone of a maskable icon is the inner 80 %

    def at(value):
        return 0.5 + (value - 0.5) / scale

    u, v = at(x), at(y)
    if inside_ellipse(u, v, 0.5, 0.40, 0.30, 0.22) and v < 0.36:
        return HAIR
    if inside_ellipse(u, v, 0.5, 0.52, 0.30, 0.34):
        for eye_x in (0.39, 0.61):
            if inside_ellipse(u, v, eye_x, 0.47, 0.045, 0.055):
                return DARK
            if abs(v - 0.385) < 0.018 and abs(u - eye_x) < 0.07:
                return HAIR
        # The smile: a band of a circle below the eyes.
        distance = math.hypot(u - 0.5, v - 0.56)
        if 0.13 < distance < 0.17 and v > 0.62:
            return LIPS
        return SKIN
    return THEME


def draw(side, maskable):
    rows = []
    for py in range(side):
        row = bytearray()
        for px in range(side):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = colour_at((px + (sx + 0.5) / SAMPLES) / side,
                                       (py + (sy + 0.5) / SAMPLES) / side, maskable)
                    if colour:
                        for channel in range(3):
                            total[channel] += colour[channel]
                        total[3] += 255
            covered = total[3] // 255
            row += bytes([t // covered if covered else 0 for t in total[:3]] +
                         [total[3] // SAMPLES ** 2])
        rows.append(bytes(row))
    return rows


def png(rows):
    side = len(rows)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    raw = b''.join(b'\0' + row for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def ico(images):
    """An ICO file of PNG images (read by every current browser)."""
    header = struct.pack('<HHH', 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b''
    for side, data in images:
        entries += struct.pack('<BBBBHHII', side % 256, side % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + entries + b''.join(data for _, data in images)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, (side, maskable) in ICONS.items():
        (out / name).write_bytes(png(draw(side, maskable)))
    (out / 'favicon.ico').write_bytes(ico([(side, png(draw(side, False)))
                                           for side in FAVICON_SIDES]))


if __name__ == '__main__':
    main()
