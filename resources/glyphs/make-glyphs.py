#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Converts the menu and toolbar glyphs from Debian's tango-icon-theme (public domain).

Each glyph is a 16 x 16 Windows bitmap whose bottom-left pixel holds its transparent colour:
every pixel the source leaves (mostly) transparent is painted in that colour, the others are
blended over a light menu grey and kept clear of it. Glyphs are written at 24 bits per pixel
or with a 256- or 16-entry palette (the 16 colours of the classic Windows palette).

usage: make-glyphs.py [TANGO_16X16_FOLDER]   (default /usr/share/icons/Tango/16x16;
        needs the packages tango-icon-theme and python3-pil)
"""
import struct
import sys
from pathlib import Path

from PIL import Image

MAGENTA = (255, 0, 255)
TEAL = (0, 128, 128)
MENU_GREY = (240, 240, 240)
OPAQUE_FROM = 100  # source alpha from which a pixel counts as part of the picture

# The 16 colours of the classic Windows palette, in its usual order.
WINDOWS_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# Glyph file, tango source, bits per pixel, transparent colour.
GLYPHS = [
    ("reset.bmp", "actions/edit-clear.png", 24, MAGENTA),
    ("print-setup.bmp", "devices/printer.png", 24, MAGENTA),
    ("print.bmp", "actions/document-print.png", 24, MAGENTA),
    ("exit.bmp", "actions/system-log-out.png", 24, MAGENTA),
    ("home.bmp", "actions/go-home.png", 24, MAGENTA),
    ("program-information.bmp", "apps/internet-web-browser.png", 24, MAGENTA),
    ("suggestion-box.bmp", "apps/accessories-text-editor.png", 24, MAGENTA),
    ("online-support.bmp", "apps/internet-group-chat.png", 24, MAGENTA),
    ("free-software.bmp", "mimetypes/package-x-generic.png", 8, MAGENTA),
    ("blog.bmp", "apps/internet-news-reader.png", 24, MAGENTA),
    ("contact-by-email.bmp", "apps/internet-mail.png", 24, MAGENTA),
    ("mail-suggestions.bmp", "actions/mail-message-new.png", 8, MAGENTA),
    ("mail-support.bmp", "actions/mail-reply-sender.png", 8, MAGENTA),
    ("trial-version.bmp", "apps/system-installer.png", 24, MAGENTA),
    ("check-for-update.bmp", "apps/system-software-update.png", 24, MAGENTA),
    ("help-contents.bmp", "apps/help-browser.png", 24, MAGENTA),
    ("disclaimer.bmp", "status/dialog-warning.png", 4, TEAL),
    ("about.bmp", "status/dialog-information.png", 24, MAGENTA),
]


def blend(pixel):
    red, green, blue, alpha = pixel
    return tuple(round((channel * alpha + grey * (255 - alpha)) / 255)
                 for channel, grey in zip((red, green, blue), MENU_GREY))


def nearest(colour, palette):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, palette[i])))


def picture_rows(source, key):
    """16 rows top to bottom of RGB tuples, the transparent colour where the source is clear."""
    image = Image.open(source).convert("RGBA")
    if image.size != (16, 16):
        raise SystemExit(f"{source}: {image.size[0]} x {image.size[1]}, not 16 x 16")
    rows = []
    for y in range(16):
        row = []
        for x in range(16):
            pixel = image.getpixel((x, y))
            if pixel[3] < OPAQUE_FROM:
                row.append(key)
            else:
                colour = blend(pixel)
                # A picture pixel must never read as transparent.
                row.append((colour[0] ^ 1, colour[1], colour[2]) if colour == key else colour)
        rows.append(row)
    rows[15][0] = key  # the bottom-left pixel names the transparent colour
    return rows


def palette_rows(rows, key, bits):
    """The palette and the rows as palette indices."""
    if bits == 8:
        palette = [key] + sorted({c for row in rows for c in row if c != key})
        if len(palette) > 256:
            raise SystemExit("more than 256 colours")
        return palette + [(0, 0, 0)] * (256 - len(palette)), [[palette.index(c) for c in row]
                                                                for row in rows]
    picture_palette = [c for c in WINDOWS_16 if c != key]
    indices = []
    for row in rows:
        indices.append([WINDOWS_16.index(key) if c == key
                        else WINDOWS_16.index(picture_palette[nearest(c, picture_palette)])
                        for c in row])
    return WINDOWS_16, indices


def bitmap_bytes(rows, key, bits):
    """A Windows bitmap file (BITMAPINFOHEADER, bottom-up rows padded to 4 bytes)."""
    palette = []
    if bits == 24:
        lines = [b"".join(bytes((b, g, r)) for r, g, b in row) for row in rows]
    else:
        palette, indices = palette_rows(rows, key, bits)
        if bits == 8:
            lines = [bytes(row) for row in indices]
        else:
            lines = [bytes((row[i] << 4) | row[i + 1] for i in range(0, 16, 2)) for row in indices]
    stride = (len(lines[0]) + 3) // 4 * 4
    pixels = b"".join(line.ljust(stride, b"\0") for line in reversed(lines))
    colour_table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(colour_table)
    info = struct.pack("<IiiHHIIiiII", 40, 16, 16, 1, bits, 0, len(pixels), 2835, 2835,
                       len(palette), 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + colour_table + pixels


def main():
    tango = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/icons/Tango/16x16")
    here = Path(__file__).resolve().parent
    for name, source, bits, key in GLYPHS:
        rows = picture_rows(tango / source, key)
        (here / name).write_bytes(bitmap_bytes(rows, key, bits))


if __name__ == "__main__":
    main()
