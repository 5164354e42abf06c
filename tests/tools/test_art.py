#!/usr/bin/python3
"""The committed sheets, fonts and sounds against the list of regions the game draws."""
import os
import struct
import sys
import unittest

import numpy as np
from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
import regions  # noqa: E402

MEDIA = os.path.join(ROOT, "media")


def sheet(name):
    """A sheet as RGBA numpy, with the sprite sheet's magenta made transparent as the game does."""
    a = np.asarray(Image.open(os.path.join(MEDIA, regions.SHEET_FILES[name])).convert("RGBA")).copy()
    if name == "sprite_sheet":
        m = (a[..., 0] == 255) & (a[..., 1] == 0) & (a[..., 2] == 255)
        a[m] = 0
    return a


def cut(a, x, y, w, h):
    return a[y:y + h, x:x + w]


def luminance(rgb):
    c = np.asarray(rgb, float) / 255
    c = np.where(c <= 0.03928, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


SHEETS = {name: sheet(name) for name in regions.SHEET_FILES}


class SheetsHoldTheirRegions(unittest.TestCase):
    def test_sizes(self):
        for name, (w, h) in regions.SHEET_SIZES.items():
            a = SHEETS[name]
            with self.subTest(sheet=name):
                if name == "letter_sheet":
                    self.assertGreaterEqual((a.shape[1], a.shape[0]), (w, h))
                    self.assertGreaterEqual(a.shape[0], h)
                else:
                    self.assertEqual((a.shape[1], a.shape[0]), (w, h))

    def test_every_region_inside_its_sheet_and_visible(self):
        for s, name, x, y, w, h, _ in regions.all_regions():
            a = SHEETS[s]
            with self.subTest(sheet=s, region=name):
                self.assertTrue(x >= 0 and y >= 0 and x + w <= a.shape[1] and y + h <= a.shape[0])
                r = cut(a, x, y, w, h)
                self.assertGreater((r[..., 3] > 0).mean(), 0.02, "nothing to see")
                if s == "background":
                    self.assertTrue((r[..., 3] == 255).all(), "the background is opaque")

    def test_stretched_patches_are_one_opaque_colour(self):
        a = SHEETS["sprite_sheet"]
        for name in regions.PLAIN_PATCHES:
            r = cut(a, *regions.region("sprite_sheet", name))
            with self.subTest(patch=name):
                self.assertEqual(len(np.unique(r.reshape(-1, 4), axis=0)), 1)
                self.assertEqual(r[0, 0, 3], 255)

    def test_clock_bars_are_plain_along_their_stretch(self):
        a = SHEETS["sprite_sheet"]
        for name in ("clock_bar_back", "clock_bar_fill"):
            r = cut(a, *regions.region("sprite_sheet", name))
            with self.subTest(bar=name):
                self.assertTrue((r == r[:, :1]).all())
                self.assertTrue((r[..., 3] == 255).all())

    def test_faces_and_sprites(self):
        a = SHEETS["sprite_sheet"]
        opaque = lambda name: (cut(a, *regions.region("sprite_sheet", name))[..., 3] == 255).mean()
        for name in ("tile_covered", "tile_uncovered", "final_tile_covered", "player_panel", "button_face"):
            with self.subTest(face=name):
                self.assertGreater(opaque(name), 0.9)
        mid = cut(a, 320 + 20, 2 + 20, 40, 36)
        self.assertTrue(((mid[..., 3] > 0) & (mid[..., 3] < 200)).all(),
                        "the bonus under an uncovered final tile shows through")
        coin = cut(a, *regions.region("sprite_sheet", "spin_coin"))
        self.assertTrue((coin[[0, 0, -1, -1], [0, -1, 0, -1], 3] == 0).all())
        self.assertEqual(coin[33, 33, 3], 255)
        overlay = cut(a, *regions.region("sprite_sheet", "help_overlay"))
        self.assertLess(overlay[40:120, 40:120, 3].max(), 200, "help text must stay readable")

    def test_penalty_patch_matches_the_highlighted_panel(self):
        a = SHEETS["sprite_sheet"].astype(float)
        glow = a[80, 20, :3]
        panel = a[100 + 30, 150, :3]  # inside the score area the patch covers
        highlighted = panel * 254 / 255 + np.array([40, 40, 99]) * glow / 255
        self.assertLess(np.abs(a[100, 260, :3] - highlighted).max(), 2.5)


class LettersAndFigures(unittest.TestCase):
    def test_glyphs_stay_inside_their_cells(self):
        a = SHEETS["letter_sheet"]
        for s, name, x, y, w, h, _ in regions.all_regions():
            if s != "letter_sheet":
                continue
            r = cut(a, x, y, w, h)[..., 3]
            with self.subTest(glyph=name):
                self.assertEqual(r[:, [0, -1]].max(), 0, "glyph touches its side")
                self.assertEqual(r[[0, -1], :].max(), 0, "glyph touches its top or bottom")
                self.assertGreater((r == 255).sum(), 150)

    def test_letters_differ(self):
        a = SHEETS["letter_sheet"]
        cells = {a[0:73, 65 * c:65 * c + 65].tobytes() for c in range(35)}
        self.assertEqual(len(cells), 35)

    def test_figures_are_whole_and_stand_on_clear_ground(self):
        a = SHEETS["figure_sheet"]
        for name, x, y, w, h, _ in regions.FIGURE_REGIONS:
            r = cut(a, x, y, w, h)[..., 3]
            with self.subTest(figure=name):
                self.assertEqual(r[:, [0, -1]].max(), 0, "figure cut at the side")
                self.assertEqual(r[[0, -1], :].max(), 0, "figure cut at top or bottom")
                self.assertGreater((r == 255).mean(), 0.2)


class BackgroundReadsWell(unittest.TestCase):
    a = SHEETS["background"]

    def px(self, x, y):
        return self.a[y, x, :3]

    def test_final_copies_are_seamless(self):
        for name in ("final_list_head", "final_list_body"):
            r = cut(self.a, *regions.region("background", name))
            with self.subTest(region=name):
                self.assertTrue((r == r[:1]).all(), "rows differ, the copy would show a seam")
        band = cut(self.a, 23, 45, 200, 90)
        self.assertTrue((band == self.a[50, 20]).all(), "the final's stretched patch must match its band")

    def test_texts_are_readable_where_the_game_writes_them(self):
        cases = [  # (x, y) of the ground, text colours written there, least contrast
            ((530, 40), [(22, 22, 22)], 7),                              # the hint line
            ((300, 500), [(22, 22, 22), (20, 20, 120), (220, 220, 220), (220, 220, 20),
                          (200, 200, 200)], 2.2),                         # messages under the board
            ((300, 500), [(140, 40, 40)], 1.7),                           # the final's penalty line
            ((500, 590), [(200, 200, 200), (20, 220, 220)], 7),          # typed strip
            ((200, 225), [(199, 199, 199), (20, 200, 80), (200, 20, 80)], 3),  # counters
            ((120, 330), [(200, 200, 20), (20, 200, 80), (166, 166, 166)], 4.5),  # round, clock, final list
            ((122, 100), [(20, 200, 18)], 4.5),                           # puzzle category
        ]
        for (x, y), colours, least in cases:
            for c in colours:
                with self.subTest(at=(x, y), colour=c):
                    self.assertGreaterEqual(contrast(self.px(x, y), c), least)


class FontsAndSounds(unittest.TestCase):
    def test_fonts_are_truetype_with_their_licence(self):
        for f in ("arial.ttf", "arialbd.ttf"):
            with open(os.path.join(MEDIA, f), "rb") as fh:
                self.assertEqual(fh.read(4), b"\x00\x01\x00\x00", f)
        with open(os.path.join(MEDIA, "LICENSE-fonts.txt"), encoding="utf-8") as fh:
            self.assertIn("SIL Open Font License", fh.read())

    @staticmethod
    def ogg_seconds(path):
        data = open(path, "rb").read()
        assert data[:4] == b"OggS" and b"\x01vorbis" in data[:64]
        i = data.index(b"\x01vorbis")
        rate = struct.unpack("<I", data[i + 12:i + 16])[0]
        last = data.rindex(b"OggS")
        granule = struct.unpack("<q", data[last + 6:last + 14])[0]
        return granule / rate

    def test_eleven_vorbis_samples_of_fitting_length(self):
        lengths = {0: (1.5, 4), 1: (0.03, 0.4), 2: (0.1, 1), 3: (0.1, 0.8), 4: (1, 2.5), 5: (3, 6),
                   6: (0.5, 2.5), 7: (0.01, 0.15), 8: (0.6, 2), 9: (4, 8), 10: (0.1, 0.6)}
        for k, (lo, hi) in lengths.items():
            with self.subTest(sample=k):
                self.assertTrue(lo <= self.ogg_seconds(os.path.join(MEDIA, "samp", "s%d.ogg" % k)) <= hi)


if __name__ == "__main__":
    unittest.main()
