#!/usr/bin/python3
"""Draws media/M L.png: four cheerful letter-tile creatures, 285x410 each, on transparent ground."""
import math
import sys
from PIL import Image, ImageDraw

import paint
from paint import SS, rrect, ellipse, layer, shrink

CELL_W, CELL_H = 285, 410
CELLS = [(0, 0), (0, 411), (286, 0), (286, 411)]
INK = (18, 24, 38, 255)

# letter, tile colour, its dark edge, arm angles (left, right; degrees from straight down), step
FIGURES = [
    ("O", (52, 104, 186), (22, 48, 100), (145, 35), 0),
    ("D", (236, 182, 52), (140, 92, 16), (40, 150), 1),
    ("S", (34, 150, 96), (14, 70, 40), (155, 150), 0),
    ("Ł", (206, 72, 72), (110, 26, 30), (30, 40), 1),
]


def limb(d, start, angle, length, width, colour):
    """A rounded limb from start, angle in degrees measured from straight down."""
    a = math.radians(angle)
    end = (start[0] + length * math.sin(a), start[1] + length * math.cos(a))
    d.line([(start[0] * SS, start[1] * SS), (end[0] * SS, end[1] * SS)], fill=colour, width=width * SS)
    for p in (start, end):
        ellipse(d, (p[0] - width / 2, p[1] - width / 2, p[0] + width / 2, p[1] + width / 2), colour)
    return end


def figure(letter, base, dark, arms, step):
    img = layer(CELL_W, CELL_H)
    d = ImageDraw.Draw(img)
    cx = CELL_W / 2
    top, size = 64, 184
    left, right = cx - size / 2, cx + size / 2
    # legs and shoes first, so the body stands on them; one foot lifted for a step
    for side, lift in ((-1, step * 16), (1, 0)):
        hip = (cx + side * 46, top + size - 10)
        foot = limb(d, hip, side * 6, 104 - lift, 18, INK)
        ellipse(d, (foot[0] - 26 + side * 10, foot[1] - 12, foot[0] + 26 + side * 10, foot[1] + 14),
                (200, 40, 50, 255) if step else (40, 60, 160, 255), INK, 3)
    # arms, with white gloves; short enough that a hand never leaves the cell
    for side, ang in ((-1, arms[0]), (1, arms[1])):
        shoulder = (cx + side * (size / 2 - 14), top + 92)
        hand = limb(d, shoulder, side * ang, 52, 16, INK)
        ellipse(d, (hand[0] - 17, hand[1] - 17, hand[0] + 17, hand[1] + 17), (255, 255, 255, 255), INK, 3)
    # the tile body with its bevel
    rrect(d, (left - 4, top - 4, right + 4, top + size + 6), 30, INK)
    rrect(d, (left, top, right, top + size + 2), 26, dark + (255,))
    rrect(d, (left, top, right, top + size - 6), 26, tuple(min(255, c + 70) for c in base) + (255,))
    rrect(d, (left + 10, top + 10, right - 10, top + size - 14), 20, base + (255,))
    # face: eyes high on the tile, a wide smile, rosy cheeks
    for side in (-1, 1):
        ex = cx + side * 38
        ellipse(d, (ex - 19, top + 22, ex + 19, top + 66), (255, 255, 255, 255), INK, 3)
        ellipse(d, (ex - 9 + side * 3, top + 38, ex + 11 + side * 3, top + 61), INK)
        ellipse(d, (ex - 3 + side * 3, top + 41, ex + 4 + side * 3, top + 48), (255, 255, 255, 255))
    cheeks = layer(CELL_W, CELL_H)
    for side in (-1, 1):
        ex = cx + side * 50
        ellipse(ImageDraw.Draw(cheeks), (ex - 16, top + 74, ex + 16, top + 90), (255, 110, 120, 120))
    img.alpha_composite(cheeks)
    d.chord([(cx - 40) * SS, (top + 58) * SS, (cx + 40) * SS, (top + 114) * SS], 0, 180,
            fill=(120, 20, 30, 255), outline=INK, width=4 * SS)
    ellipse(d, (cx - 17, top + 98, cx + 17, top + 112), (240, 110, 120, 255))
    # the letter the creature stands for, on its belly
    f = paint.font(50 * SS)
    paint.text_centered(d, cx * SS, (top + 143) * SS, letter, f, (255, 255, 255, 255),
                        stroke=4 * SS, stroke_fill=INK)
    img = shrink(img)
    return Image.alpha_composite(paint.soft_shadow(img, 4, (4, 6), alpha=110), img)


def build():
    sheet = Image.new("RGBA", (571, 821), (0, 0, 0, 0))
    for (x, y), look in zip(CELLS, FIGURES):
        sheet.alpha_composite(figure(*look), (x, y))
    return sheet


if __name__ == "__main__":
    build().save(sys.argv[1] if len(sys.argv) > 1 else "media/M L.png", optimize=True)
