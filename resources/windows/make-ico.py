#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Packs PNG pictures into one Windows icon file, each kept as PNG (read by Windows Vista and
later, and by the resource compiler as it is).

usage: make-ico.py OUTPUT.ico PICTURE.png...
"""
import struct
import sys


def png_size(data: bytes) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    pictures = []
    for path in sys.argv[2:]:
        with open(path, "rb") as picture:
            data = picture.read()
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise ValueError(f"{path}: an icon picture is at most 256 pixels wide")
        pictures.append((width, height, data))

    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    directory = b""
    for width, height, data in pictures:
        # 256 is written as 0; the colour count and planes are those of a 32-bit picture.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(data), offset)
        offset += len(data)
    with open(sys.argv[1], "wb") as icon:
        icon.write(header + directory + b"".join(data for _, _, data in pictures))
    return 0


if __name__ == "__main__":
    sys.exit(main())
