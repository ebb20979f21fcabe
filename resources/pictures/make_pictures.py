#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws every picture of the About and Disclaimer dialogs, the promotion page and the
program's icon from simple shapes, so nothing is copied from anywhere.

usage: python3 resources/pictures/make_pictures.py   (needs python3-pil and fonts-dejavu-core)

Writes, beside this script:
  logo.png            420 x 60, 24 bits: the maker's logo
  screenshot.png      250 x 195, 24 bits: a window of the promoted product
  button-license.png  16 x 16: "Read License"
  button-ok.png       16 x 16: the About dialog's "OK"
  button-close.png    16 x 16: the Disclaimer's "OK"
and under ../icons/:
  velmora.svg         the program's icon as a drawing, the source for any size
  velmora-256.png     the icon at 256 x 256, 32 bits
  velmora-32.png      the icon at 32 x 32, 256 colours: the About dialog's and the window's
"""

import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.join(os.path.dirname(HERE), "icons")
FONTS = "/usr/share/fonts/truetype/dejavu"


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONTS, name), size)


def save(image, path):
    # No time stamps or other chunks that would change between runs.
    image.save(path, optimize=True)


# The icon: a white percent sign on a green tile, in a 256-unit square. One list of
# shapes gives the SVG and every raster size.
ICON_SHAPES = [
    ("rounded", (8, 8, 248, 248, 44), "#1f7a4d"),
    ("rounded", (20, 20, 236, 236, 34), "#2e9e66"),
    ("ring", (42, 42, 114, 114, 20), "#ffffff"),
    ("ring", (142, 142, 214, 214, 20), "#ffffff"),
    ("polygon", (178, 34, 210, 52, 78, 222, 46, 204), "#ffffff"),
]


def icon_svg():
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
        'viewBox="0 0 256 256">'
    ]
    for kind, values, colour in ICON_SHAPES:
        if kind == "rounded":
            x0, y0, x1, y1, r = values
            parts.append(
                f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" '
                f'rx="{r}" fill="{colour}"/>'
            )
        elif kind == "rect":
            x0, y0, x1, y1 = values
            parts.append(
                f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{colour}"/>'
            )
        elif kind == "ring":
            x0, y0, x1, y1, w = values
            r = (x1 - x0) / 2 - w / 2
            parts.append(
                f'<circle cx="{(x0 + x1) / 2:g}" cy="{(y0 + y1) / 2:g}" r="{r:g}" fill="none" '
                f'stroke="{colour}" stroke-width="{w}"/>'
            )
        elif kind == "polygon":
            points = " ".join(f"{values[i]},{values[i + 1]}" for i in range(0, len(values), 2))
            parts.append(f'<polygon points="{points}" fill="{colour}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def icon_raster(size):
    scale = 8  # drawn large and reduced, for smooth edges
    big = size * scale
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    k = big / 256
    for kind, values, colour in ICON_SHAPES:
        if kind == "rounded":
            x0, y0, x1, y1, r = values
            draw.rounded_rectangle((x0 * k, y0 * k, x1 * k, y1 * k), radius=r * k, fill=colour)
        elif kind == "rect":
            x0, y0, x1, y1 = values
            draw.rectangle((x0 * k, y0 * k, x1 * k, y1 * k), fill=colour)
        elif kind == "ring":
            x0, y0, x1, y1, w = values
            draw.ellipse((x0 * k, y0 * k, x1 * k, y1 * k), outline=colour, width=round(w * k))
        elif kind == "polygon":
            draw.polygon([v * k for v in values], fill=colour)
    return image.resize((size, size), Image.LANCZOS)


def icon_256_colours(image):
    # 256 colours with a palette; fully transparent where the tile is not.
    rgb = Image.new("RGB", image.size, (255, 255, 255))
    rgb.paste(image, mask=image.split()[3])
    paletted = rgb.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE)
    palette = paletted.getpalette()[: 255 * 3] + [255, 0, 255]
    paletted.putpalette(palette)
    alpha = image.split()[3]
    pixels = paletted.load()
    for y in range(image.size[1]):
        for x in range(image.size[0]):
            if alpha.getpixel((x, y)) < 128:
                pixels[x, y] = 255
    paletted.info["transparency"] = 255
    return paletted


def logo():
    image = Image.new("RGB", (420, 60), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    # A hexagon holding an "H", the maker's mark.
    cx, cy, r = 30, 30, 26
    hexagon = [(cx - r, cy), (cx - r / 2, cy - r * 0.87), (cx + r / 2, cy - r * 0.87),
               (cx + r, cy), (cx + r / 2, cy + r * 0.87), (cx - r / 2, cy + r * 0.87)]
    draw.polygon(hexagon, fill=(31, 122, 77))
    draw.rectangle((18, 16, 24, 44), fill=(255, 255, 255))
    draw.rectangle((36, 16, 42, 44), fill=(255, 255, 255))
    draw.rectangle((24, 27, 36, 33), fill=(255, 255, 255))
    draw.text((66, 4), "Halvorn Software", font=font(30, bold=True), fill=(31, 60, 110))
    draw.text((68, 40), "Clear numbers for everyday money decisions", font=font(12),
              fill=(46, 158, 102))
    draw.line((66, 37, 410, 37), fill=(200, 214, 230), width=1)
    return image


def screenshot():
    # A window of the promoted product: a budget planner with categories and a chart.
    image = Image.new("RGB", (250, 195), (212, 208, 200))
    draw = ImageDraw.Draw(image)
    small, tiny, bold = font(9), font(8), font(9, bold=True)
    for y in range(18):  # title bar
        shade = 110 + y * 4
        draw.line((0, y, 249, y), fill=(10, 36, shade))
    draw.text((22, 3), "Ledgerly Planner", font=bold, fill=(255, 255, 255))
    draw.rectangle((4, 3, 16, 14), fill=(46, 158, 102))
    draw.rectangle((7, 8, 9, 12), fill=(255, 255, 255))
    draw.rectangle((11, 5, 13, 12), fill=(255, 255, 255))
    for i, x in enumerate((216, 228, 240)):
        draw.rectangle((x - 5, 4, x + 4, 13), fill=(212, 208, 200), outline=(255, 255, 255))
    draw.text((6, 20), "File   Edit   Budget   Reports   Help", font=small, fill=(0, 0, 0))
    draw.line((0, 33, 249, 33), fill=(128, 128, 128))
    # Category list.
    draw.rectangle((4, 37, 122, 171), fill=(255, 255, 255), outline=(128, 128, 128))
    draw.rectangle((5, 38, 121, 50), fill=(236, 233, 216))
    draw.text((8, 39), "Category", font=tiny, fill=(0, 0, 0))
    draw.text((84, 39), "Spent", font=tiny, fill=(0, 0, 0))
    rows = [("Housing", "1,150"), ("Groceries", "412"), ("Transport", "236"),
            ("Utilities", "189"), ("Savings", "300"), ("Debt payoff", "275"),
            ("Leisure", "98"), ("Other", "64")]
    for n, (name, amount) in enumerate(rows):
        y = 53 + n * 14
        if n == 1:
            draw.rectangle((5, y - 1, 121, y + 11), fill=(49, 106, 197))
            colour = (255, 255, 255)
        else:
            colour = (0, 0, 0)
        draw.text((8, y), name, font=tiny, fill=colour)
        width = draw.textlength(amount, font=tiny)
        draw.text((116 - width, y), amount, font=tiny, fill=colour)
    # Chart: planned against spent per month.
    draw.rectangle((127, 37, 245, 171), fill=(255, 255, 255), outline=(128, 128, 128))
    draw.text((131, 39), "This year", font=tiny, fill=(0, 0, 0))
    draw.line((134, 160, 241, 160), fill=(96, 96, 96))
    planned = [62, 60, 64, 61, 63, 62, 60]
    spent = [70, 58, 66, 52, 49, 47, 44]
    for month in range(7):
        x = 137 + month * 15
        draw.rectangle((x, 160 - planned[month] - 30, x + 5, 159), fill=(170, 200, 236))
        draw.rectangle((x + 6, 160 - spent[month] - 30, x + 11, 159), fill=(46, 158, 102))
        draw.text((x + 2, 162), "JFMAMJJ"[month], font=tiny, fill=(0, 0, 0))
    # Status bar.
    draw.line((0, 176, 249, 176), fill=(128, 128, 128))
    draw.text((6, 180), "Left to plan: $312.40", font=small, fill=(0, 0, 0))
    draw.text((160, 180), "Month: June", font=small, fill=(0, 0, 0))
    return image


def button(kind):
    image = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    if kind == "license":
        # A page with a folded corner and lines of text.
        draw.polygon([(3, 1), (10, 1), (13, 4), (13, 14), (3, 14)], fill=(255, 255, 255),
                     outline=(70, 70, 70))
        draw.polygon([(10, 1), (10, 4), (13, 4)], fill=(200, 200, 200), outline=(70, 70, 70))
        for y in (6, 8, 10, 12):
            draw.line((5, y, 11, y), fill=(49, 106, 197))
    else:
        colour = (31, 140, 77) if kind == "ok" else (40, 90, 170)
        draw.line([(2, 8), (6, 12), (13, 3)], fill=colour, width=3)
    return image


def main():
    os.makedirs(ICONS, exist_ok=True)
    save(logo(), os.path.join(HERE, "logo.png"))
    save(screenshot(), os.path.join(HERE, "screenshot.png"))
    for kind, name in (("license", "button-license.png"), ("ok", "button-ok.png"),
                       ("close", "button-close.png")):
        save(button(kind), os.path.join(HERE, name))
    with open(os.path.join(ICONS, "velmora.svg"), "w", encoding="ascii") as svg:
        svg.write(icon_svg())
    save(icon_raster(256), os.path.join(ICONS, "velmora-256.png"))
    save(icon_256_colours(icon_raster(32)), os.path.join(ICONS, "velmora-32.png"))


if __name__ == "__main__":
    main()
