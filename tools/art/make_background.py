#!/usr/bin/python3
"""Draws media/tlo3.png, the 1024x768 screen behind everything the game draws."""
import sys
from PIL import Image, ImageDraw

import paint
from paint import SS, rrect, layer, shrink

W, H = 1024, 768
EDGE = (74, 94, 118)
PANEL = (16, 24, 36)
TITLE_BAND = (11, 18, 28)
WELL = (8, 11, 16)
LABEL = (118, 138, 160)
MESSAGE_PLATE = (100, 114, 128)   # mid-tone: the messages under the board come both dark and light
TOP_PLATE = (232, 224, 192)       # the hint line above the board is near black


def backdrop():
    img = paint.vgradient(W, H, (18, 28, 42), (6, 9, 16))
    d = ImageDraw.Draw(img)
    for y in range(8, H, 24):           # a faint grid of dots, like a tiled floor
        for x in range(8 + (y // 24 % 2) * 12, W, 24):
            d.point((x, y), fill=(34, 46, 62, 255))
    return img


def framed(img, box, radius, fill, edge=EDGE, edge_w=3, inner_radius=None):
    """A rounded panel with an edge, composited smoothly onto img."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    lay = layer(w, h)
    d = ImageDraw.Draw(lay)
    rrect(d, (0, 0, w, h), radius, edge + (255,))
    ir = inner_radius if inner_radius is not None else max(1, radius - edge_w)
    rrect(d, (edge_w, edge_w, w - edge_w, h - edge_w), ir, fill + (255,))
    img.alpha_composite(shrink(lay), (x0, y0))


def shadow_under(img, box, radius, offset=(3, 4)):
    x0, y0, x1, y1 = box
    lay = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(lay).rounded_rectangle([x0, y0, x1 - 1, y1 - 1], radius, fill=(0, 0, 0, 255))
    img.alpha_composite(paint.soft_shadow(lay, 5, offset, alpha=150))


def label(d, x, baseline, text, size=17, fill=LABEL, bold=False, anchor="ls"):
    d.text((x, baseline), text, font=paint.font(size, bold), fill=fill, anchor=anchor)


def left_panel(img):
    box = (16, 41, 228, 589)
    shadow_under(img, box, 10)
    framed(img, box, 9, PANEL, inner_radius=6)
    d = ImageDraw.Draw(img)
    # the band behind the puzzle's category (and the final's heading); plain so it can be stretched
    d.rectangle([19, 44, 224, 136], fill=TITLE_BAND)
    d.line([(24, 140), (220, 140)], fill=EDGE, width=1)
    # the counters have no words of their own on screen: name them here
    label(d, 30, 173, "słów")
    label(d, 30, 203, "obrazków")
    label(d, 30, 233, "bank")
    label(d, 30, 263, "bonus")      # hidden in the final by a copy of the plain band below
    d.line([(24, 282 - 0), (220, 282)], fill=PANEL, width=1)
    # rows 270..400 stay plain: the final copies them over the bonus and the round marks
    label(d, 122, 448, "rundy", size=15, anchor="ms")
    for r in range(12):
        x = 35 + 15 * r
        d.rounded_rectangle([x, 469, x + 11, 490], 2, fill=(12, 18, 26), outline=(44, 58, 76))
    label(d, 122, 538, "czas", size=15, anchor="ms")
    d.rounded_rectangle([29, 550, 214, 568], 4, fill=(10, 14, 20), outline=(54, 70, 90))


def board_area(img):
    box = (244, 21, 836, 533)
    shadow_under(img, box, 14)
    framed(img, box, 14, (36, 48, 64))
    # plate of the hint line: light, because the game writes it in near black
    framed(img, (250, 27, 830, 67), 8, TOP_PLATE, edge=(150, 132, 92), edge_w=2)
    # the picture's well; the picture itself is 560x400 at (260, 70)
    framed(img, (254, 67, 826, 474), 6, WELL, edge=(20, 26, 34), edge_w=3)
    # plate of the messages under the board
    framed(img, (254, 477, 826, 529), 8, MESSAGE_PLATE, edge=(58, 70, 86), edge_w=2)


def typed_strip(img):
    framed(img, (243, 545, 839, 608), 10, (10, 16, 24), edge=EDGE, edge_w=3)


def player_row(img):
    box = (64, 626, 988, 738)
    framed(img, box, 16, (14, 21, 31), edge=(34, 46, 62), edge_w=2)


def button_column(img):
    box = (850, 385, 1010, 545)
    shadow_under(img, box, 10)
    framed(img, box, 10, (16, 24, 34), edge=(44, 58, 76), edge_w=2)


def logo(img):
    """The game's name in small tiles, top right, small enough to hide behind
    the body of the figure that the final draws at (840, 30)."""
    lay = layer(W, H)
    d = ImageDraw.Draw(lay)
    f = paint.font(18 * SS)
    rows = [("ODSŁ", 80), ("ONA", 107)]
    for text, y in rows:
        x0 = 922 - (len(text) * 26 - 2) // 2
        for i, ch in enumerate(text):
            x = x0 + 26 * i
            gold = (i + (y > 50)) % 2 == 0
            base = (236, 182, 52) if gold else (52, 104, 186)
            dark = (140, 92, 16) if gold else (22, 48, 100)
            rrect(d, (x, y, x + 24, y + 25), 4, dark + (255,))
            rrect(d, (x + 1, y + 1, x + 23, y + 23), 4, base + (255,))
            paint.text_centered(d, (x + 12) * SS, (y + 12.5) * SS, ch, f, (255, 255, 255, 255),
                                stroke=int(1.5 * SS), stroke_fill=(18, 26, 44, 255))
    lay = shrink(lay)
    img.alpha_composite(paint.soft_shadow(lay, 3, (2, 3), alpha=160))
    img.alpha_composite(lay)
    d = ImageDraw.Draw(img)
    label(d, 922, 152, "gra słowna", size=14, fill=(110, 128, 150), anchor="ms")


def build():
    img = backdrop()
    left_panel(img)
    board_area(img)
    typed_strip(img)
    player_row(img)
    button_column(img)
    logo(img)
    return img.convert("RGB")


if __name__ == "__main__":
    build().save(sys.argv[1] if len(sys.argv) > 1 else "media/tlo3.png", optimize=True)
