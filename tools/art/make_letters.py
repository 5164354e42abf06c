#!/usr/bin/python3
"""Draws media/lit.png: the 35 letters upper-case, board size in row 0 and small size in row 80."""
import sys
from PIL import Image, ImageDraw

import paint
from paint import SS
from regions import LETTERS

WIDTH, HEIGHT = 2275, 142
FILL_TOP, FILL_BOTTOM = (255, 255, 255), (222, 230, 240)
OUTLINE = (18, 26, 44)


def glyph(ch, w, h, size, stroke, baseline):
    """One upper-case letter, white with a dark outline, centred on a shared baseline."""
    fnt = paint.font(size * SS)
    up = ch.upper()
    mask = Image.new("L", (w * SS, h * SS), 0)
    d = ImageDraw.Draw(mask)
    d.text((w * SS / 2, baseline * SS), up, font=fnt, fill=255, anchor="ms")
    outline = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(outline).text((w * SS / 2, baseline * SS), up, font=fnt, fill=255, anchor="ms",
                                 stroke_width=stroke * SS, stroke_fill=255)
    img = Image.new("RGBA", (w * SS, h * SS), OUTLINE + (0,))
    img.putalpha(outline)
    fill = paint.vgradient(w * SS, h * SS, FILL_TOP, FILL_BOTTOM)
    fill.putalpha(mask)
    img.alpha_composite(fill)
    img = paint.shrink(img)
    return Image.alpha_composite(paint.soft_shadow(img, 1.5, (1, 2), alpha=110), img)


def build():
    sheet = Image.new("RGBA", (WIDTH, HEIGHT), (0, 0, 0, 0))
    for c, ch in enumerate(LETTERS):
        sheet.alpha_composite(glyph(ch, 65, 73, 50, 3, 53), (65 * c, 0))
        sheet.alpha_composite(glyph(ch, 52, 62, 38, 3, 44), (52 * c, 80))
    return sheet


if __name__ == "__main__":
    build().save(sys.argv[1] if len(sys.argv) > 1 else "media/lit.png", optimize=True)
