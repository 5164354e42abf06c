#!/usr/bin/python3
"""Draws media/elecc.png: tile faces, panels, plain colour patches and small sprites."""
import sys
from PIL import Image, ImageDraw

import paint
from paint import SS, rrect, ellipse, layer, shrink
from regions import region

W, H = 480, 280

# Palette shared with the background: deep blue-grey night with warm accents.
TILE_BLUE = (52, 104, 186)
TILE_GOLD = (236, 182, 52)
FINAL_GREEN = (34, 128, 84)
PANEL = (26, 34, 46)
PANEL_EDGE = (84, 104, 128)
MARK_RED = (150, 34, 42)
GLOW = (170, 190, 240)  # also the mark of a started round
PANEL_TINT = (40, 40, 99)  # the game's highlight over the current player's panel


def highlighted(colour):
    """What the panel highlight (the glow patch tinted rgba(40,40,99,1)) makes of a colour."""
    return tuple(min(255, round(c * 254 / 255 + t * g / 255)) for c, t, g in zip(colour, PANEL_TINT, GLOW))
AMBER = (236, 192, 74)


def sprite(name):
    return region("sprite_sheet", name)


def tile_face(w, h, base, light, dark, shine=True, glass_alpha=255):
    """A bevelled, rounded tile; with glass_alpha < 255 its middle is see-through."""
    img = layer(w, h)
    d = ImageDraw.Draw(img)
    rrect(d, (1, 1, w - 1, h - 1), 11, dark + (255,))
    rrect(d, (1, 1, w - 1, h - 3), 11, light + (255,))
    inner = (5, 5, w - 5, h - 6)
    rrect(d, inner, 8, base + (glass_alpha,))
    img = shrink(img)
    if shine:
        # soft light band along the top; stays above row 18 so the face's middle is plain
        band = layer(w, h)
        bd = ImageDraw.Draw(band)
        rrect(bd, (8, 7, w - 8, 16), 5, (255, 255, 255, 46))
        img = Image.alpha_composite(img, shrink(band))
    return img


def final_uncovered(w, h):
    """Gold rim around a see-through middle, so the bonus under the tile shows."""
    img = tile_face(w, h, TILE_GOLD, (255, 226, 130), (150, 100, 20), shine=False, glass_alpha=70)
    return img


def panel(w, h, fill, edge, radius=10, edge_w=2):
    img = layer(w, h)
    d = ImageDraw.Draw(img)
    rrect(d, (0, 0, w, h), radius, edge + (255,))
    rrect(d, (edge_w, edge_w, w - edge_w, h - edge_w), radius - edge_w, fill + (255,))
    return shrink(img)


def player_panel(w, h):
    img = panel(w, h, PANEL, PANEL_EDGE)
    top = layer(w, h)
    d = ImageDraw.Draw(top)
    rrect(d, (6, 4, w - 6, 9), 2, (255, 255, 255, 22))  # a faint top light, clear of the score area
    return Image.alpha_composite(img, shrink(top))


def button_face(w, h):
    img = layer(w, h)
    d = ImageDraw.Draw(img)
    rrect(d, (0, 0, w, h), 9, (96, 118, 142, 255))
    grad = paint.vgradient((w - 4) * SS, (h - 4) * SS, (52, 64, 80), (24, 30, 40))
    mask = layer(w, h)
    rrect(ImageDraw.Draw(mask), (2, 2, w - 2, h - 2), 7, (255, 255, 255, 255))
    m = mask.crop((2 * SS, 2 * SS, (w - 2) * SS, (h - 2) * SS))
    img.alpha_composite(paint.masked(grad, m), (2 * SS, 2 * SS))
    return shrink(img)


def coin(size):
    img = layer(size, size)
    d = ImageDraw.Draw(img)
    ellipse(d, (1, 1, size - 1, size - 1), (150, 96, 18, 255))
    ellipse(d, (3, 3, size - 3, size - 4), (255, 214, 84, 255))
    ellipse(d, (8, 8, size - 8, size - 8), (226, 164, 40, 255))
    ellipse(d, (11, 11, size - 11, size - 11), (246, 196, 64, 255))
    # a five-pointed star in the middle
    import math
    c = size * SS / 2
    pts = []
    for k in range(10):
        r = (17 if k % 2 == 0 else 7.5) * SS
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d.polygon(pts, fill=(255, 246, 190, 255), outline=(170, 110, 20, 255))
    img = shrink(img)
    glint = layer(size, size)
    ellipse(ImageDraw.Draw(glint), (13, 8, 25, 14), (255, 255, 255, 110))
    return Image.alpha_composite(img, shrink(glint))


def column_plate(w, h):
    img = layer(w, h)
    d = ImageDraw.Draw(img)
    rrect(d, (3, 1, w - 3, h - 1), 9, (56, 170, 84, 255))
    rrect(d, (5, 3, w - 5, h - 3), 7, (12, 36, 22, 255))
    img = shrink(img)
    top = layer(w, h)
    rrect(ImageDraw.Draw(top), (8, 5, w - 8, 9), 2, (255, 255, 255, 30))
    return Image.alpha_composite(img, shrink(top))


def final_heading(w, h):
    img = layer(w, h)
    d = ImageDraw.Draw(img)
    f = paint.font(42 * SS)
    paint.text_centered(d, 70 * SS, 26 * SS, "FINAŁ", f, (250, 214, 70, 255),
                        stroke=3 * SS, stroke_fill=(60, 36, 6, 255))
    img = shrink(img)
    return Image.alpha_composite(paint.soft_shadow(img, 2, (2, 3)), img)


def help_overlay(s):
    """A thin double frame with corner studs over a dark veil that deepens toward the edges.
    The help text is drawn after it, so the veil only calms the board showing through."""
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    px = img.load()
    for y in range(s):
        for x in range(s):
            e = min(x, y, s - 1 - x, s - 1 - y)
            px[x, y] = (4, 8, 16, 140 + max(0, 8 - e) * 12)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, s - 1, s - 1], outline=(10, 14, 20, 255))
    d.rectangle([1, 1, s - 2, s - 2], outline=(160, 160, 20, 255))
    d.rectangle([3, 3, s - 4, s - 4], outline=(16, 120, 126, 255))
    for cx, cy in ((4, 4), (s - 5, 4), (4, s - 5), (s - 5, s - 5)):
        d.rectangle([cx - 3, cy - 3, cx + 3, cy + 3], fill=(160, 160, 20, 255), outline=(10, 14, 20, 255))
    return img


def plain(sheet, name, colour):
    x, y, w, h = sprite(name)
    sheet.paste(Image.new("RGBA", (w, h), colour + (255,)), (x, y))


def build():
    sheet = Image.new("RGBA", (W, H), (0, 0, 0, 0))

    def put(name, img):
        x, y, _, _ = sprite(name)
        sheet.alpha_composite(img, (x, y))

    put("tile_covered", tile_face(80, 80, TILE_BLUE, (120, 166, 232), (22, 48, 100)))
    put("tile_uncovered", tile_face(80, 80, TILE_GOLD, (255, 228, 140), (140, 92, 16)))
    put("final_tile_covered", tile_face(80, 76, FINAL_GREEN, (110, 200, 140), (14, 60, 36)))
    put("final_tile_uncovered", final_uncovered(80, 76))

    x, y, _, _ = sprite("clock_bar_back")
    sheet.paste(paint.vgradient(5, 20, (22, 26, 32), (50, 58, 68)), (x, y))
    x, y, _, _ = sprite("clock_bar_fill")
    sheet.paste(paint.vgradient(5, 20, (255, 226, 96), (226, 112, 28)), (x, y))
    plain(sheet, "glow_patch", GLOW)
    plain(sheet, "mark_found", (70, 200, 92))
    x, y, _, _ = sprite("mark_no_answer")
    sheet.paste(Image.new("RGBA", (11, 11), MARK_RED + (255,)), (x, y))  # message box, warning mark, cursor box
    x, y, w, h = sprite("miss_mark")
    sheet.paste(Image.new("RGBA", (w, h), (176, 128, 36, 255)), (x, y))
    sheet.paste(Image.new("RGBA", (w - 1, h - 1), AMBER + (255,)), (x, y))
    plain(sheet, "dark_panel", (14, 26, 38))
    plain(sheet, "fade_patch", (0, 0, 0))
    plain(sheet, "final_wash", (255, 255, 255))

    put("player_panel", player_panel(252, 62))
    # the penalty patch covers the finalist's score, on a panel that is always highlighted
    plain(sheet, "penalty_patch", highlighted(PANEL))
    put("help_overlay", help_overlay(160))
    put("button_face", button_face(140, 40))
    put("column_plate", column_plate(82, 40))
    put("final_heading", final_heading(150, 50))
    x, y, w, h = sprite("spin_coin")
    sheet.paste(Image.new("RGBA", (w, h), (0, 0, 0, 0)), (x, y))  # the coin owns its square
    put("spin_coin", coin(66))
    return paint.finish_magenta(sheet)


if __name__ == "__main__":
    build().save(sys.argv[1] if len(sys.argv) > 1 else "media/elecc.png", optimize=True)
