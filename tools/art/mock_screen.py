#!/usr/bin/python3
"""Composes mock screens from the committed sheets, drawing regions as the game does,
so the art can be judged without the game: round, final, help panel, title, messages.
Usage: mock_screen.py OUTDIR"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
MEDIA = os.path.join(HERE, "..", "..", "media")
LETTERS = "abcdefghijklmnopqrstuvwxyząćęłńóśźż"


def load(name, mask=False):
    a = np.asarray(Image.open(os.path.join(MEDIA, name)).convert("RGBA")).astype(float) / 255
    if mask:
        m = (a[..., 0] == 1) & (a[..., 1] == 0) & (a[..., 2] == 1)
        a[m] = 0
    a[..., :3] *= a[..., 3:4]  # premultiplied, as the game loads them
    return a


class Screen:
    def __init__(self):
        self.px = np.zeros((768, 1024, 3))
        self.sprite = load("elecc.png", mask=True)
        self.letters = load("lit.png")
        self.figures = load("M L.png")
        self.back = load("tlo3.png")
        self.f28 = ImageFont.truetype(os.path.join(MEDIA, "arialbd.ttf"), 28)
        self.f20 = ImageFont.truetype(os.path.join(MEDIA, "arialbd.ttf"), 20)
        self.f40 = ImageFont.truetype(os.path.join(MEDIA, "arial.ttf"), 40)

    def region(self, sheet, sx, sy, sw, sh, dx, dy, dw=None, dh=None, tint=(255, 255, 255, 255), flip=False):
        """al_draw_tinted_scaled_bitmap with nearest sampling and premultiplied blending."""
        dw, dh = dw or sw, dh or sh
        src = sheet[sy:sy + sh, sx:sx + sw]
        if flip:
            src = src[:, ::-1]
        ys = (np.arange(int(round(dh))) * sh / dh).astype(int)
        xs = (np.arange(int(round(dw))) * sw / dw).astype(int)
        src = src[ys][:, xs] * np.array(tint) / 255
        x0, y0 = int(round(dx)), int(round(dy))
        x1, y1 = min(1024, x0 + src.shape[1]), min(768, y0 + src.shape[0])
        cx0, cy0 = max(0, x0), max(0, y0)
        if x1 <= cx0 or y1 <= cy0:
            return
        s = src[cy0 - y0:y1 - y0, cx0 - x0:x1 - x0]
        d = self.px[cy0:y1, cx0:x1]
        self.px[cy0:y1, cx0:x1] = s[..., :3] + d * (1 - s[..., 3:4])

    def text(self, font, colour, x, y, align, s):
        img = Image.new("RGBA", (1024, 768), (0, 0, 0, 0))
        ImageDraw.Draw(img).text((x, y), s, font=font, fill=tuple(colour) + (255,),
                                 anchor={"l": "la", "c": "ma", "r": "ra"}[align])
        a = np.asarray(img).astype(float) / 255
        self.px = a[..., :3] * a[..., 3:4] + self.px * (1 - a[..., 3:4])

    def save(self, path):
        Image.fromarray((np.clip(self.px, 0, 1) * 255).astype(np.uint8)).save(path)


def fake_picture():
    """A stand-in puzzle picture: sky, sun, hills."""
    y, x = np.mgrid[0:400, 0:560]
    p = np.zeros((400, 560, 4))
    p[..., 0] = 0.45 + 0.2 * y / 400
    p[..., 1] = 0.7 - 0.1 * y / 400
    p[..., 2] = 0.95 - 0.3 * y / 400
    sun = (x - 420) ** 2 + (y - 90) ** 2 < 50 ** 2
    p[sun, :3] = (1, 0.85, 0.3)
    hill = y > 260 + 40 * np.sin(x / 70)
    p[hill, :3] = (0.25, 0.6, 0.25)
    p[..., 3] = 1
    return p


def tiles(letters_word):
    return [LETTERS.index(ch) if ch != " " else 99 for ch in letters_word]


def scene(s, phase, mode=0, clock=80, misses=3, board=None, revealed=(), values=None, current=1):
    s.region(s.back, 0, 0, 1024, 768, 0, 0)
    if phase == 0:
        s.region(fake_picture(), 0, 0, 560, 400, 260, 70)
        s.text(s.f28, (20, 200, 18), 122, 92, "c", "Zwierzęta")
        s.text(s.f28, (22, 22, 22), 530, 32, "c", "Ma długą szyję i plamy")
    if phase == 1:
        s.region(s.sprite, 100, 80, 5, 5, 0, 0, 1024, 768, tint=(30, 50, 30, 50))
        for x, y, w, h in ((16, 41, 212, 548), (242, 20, 595, 514), (243, 546, 596, 62)):
            s.region(s.back, x, y, w, h, x, y)
        s.region(s.back, 20, 50, 5, 5, 23, 45, 200, 90)
        s.region(s.sprite, 0, 225, 150, 50, 55, 70)
        s.region(s.back, 18, 270, 210, 50, 18, 240)
        s.region(s.back, 18, 300, 208, 100, 18, 400)
        s.text(s.f20, (166, 166, 166), 122, 265, "c", "Ukryte hasła")
        for k in range(1, 8):
            s.text(s.f20, (166, 166, 166), 70, 297 + 28 * (k - 1), "c", "%d ." % k)
        for c in range(7):
            s.region(s.sprite, 210, 170, 82, 40, 260 + 80 * c - 1, 30, flip=True)
            s.text(s.f28, (22, 222, 22), 260 + 80 * c + 40, 36, "c", "%d" % (c + 1))
        for j, w in enumerate(["kotek", "lampa"]):
            s.text(s.f28, (22, 222, 22), 95, 291 + 28 * j, "l", w)
        s.region(s.figures, 286, 0, 285, 410, 840, 30, 155, 230)
        s.region(s.figures, 286, 411, 285, 410, 880, 130, 155, 230)
    for v, y, col in ((123, 155, (199,) * 3), (250, 185, (199,) * 3), (1234, 215, (20, 200, 80))):
        s.text(s.f20, col, 216, y, "r", "%d" % v)
    if phase == 0:
        s.text(s.f28, (200, 200, 20), 122, 295, "c", "Runda: 5")
        for r, v in enumerate([2, 3, 2, 1, 1]):
            s.region(s.sprite, 10 + 10 * v, 80, 5, 5, 36 + 15 * r, 470, 10, 20)
    for p in range(3):
        px = 100 + 300 * p
        if p == current:
            for i in range(10 if phase == 1 else 7):
                s.region(s.sprite, 20, 80, 5, 5, px - 2 * i, 650 - 2 * i, 252 + 4 * i, 62 + 4 * i,
                         tint=(30, 30, 30, 1))
        s.region(s.sprite, 0, 100, 252, 62, px, 650)
        grey = (200,) * 3 if p == current else (133,) * 3
        s.text(s.f40, grey, px + 15, 658, "l", "gr." + "ABC"[p])
        s.text(s.f40, grey, px + 230, 660, "r", "%d" % (37 * p + 12))
        if p == current:
            s.region(s.sprite, 20, 80, 5, 5, px, 650, 252, 62, tint=(40, 40, 99, 1))
    for u, lab in enumerate(["INFO", "OPIS GRY", "WYJSCIE"]):
        s.region(s.sprite, 0, 163, 140, 40, 860, 395 + 50 * u)
        s.text(s.f20, (199,) * 3 if u == 1 else (133,) * 3, 930, 404 + 50 * u, "c", lab)
    s.region(s.sprite, 0, 80, 5, 20, 32, 553, 180, 13)
    s.region(s.sprite, 10, 80, 5, 20, 32, 553, 1.5 * clock, 13)
    for i in range(misses):
        s.region(s.sprite, 20, 90, 9, 9, 239, 551 + 14 * i)
    if misses == 3 and mode == 0:
        for i in range(misses):
            s.region(s.sprite, 41, 81, 9, 9, 239, 551 + 14 * i)
    if phase == 0:
        s.text(s.f40, (20, 200, 80), 125, 348, "r", ":")
        s.text(s.f40, (20, 200, 80), 169, 350, "r", "23")
        s.text(s.f40, (20, 200, 80), 125, 350, "r", "01 ")
        s.text(s.f20, (20, 200, 80), 215, 245, "r", "100")
    for i in range(35):
        x, y = 260 + 80 * (i // 5), 70 + 80 * (i % 5)
        if phase == 1:
            if values[i] == 0:
                s.text(s.f40, (222, 66, 22), x + 40, y + 16, "c", "X")
            else:
                s.text(s.f28, (199, 199, 99), x + 40, y + 22, "c", "%d" % values[i])
        c = board[i]
        if c > 89:
            continue
        r = 1 if i in revealed else 0
        if phase == 0:
            s.region(s.sprite, 80 * r, 0, 80, 80, x, y, flip=True)
        else:
            s.region(s.sprite, 240 + 80 * r, 2, 80, 76, x + 2, y, 76, 80, flip=True)
        s.region(s.letters, 65 * c, 0, 65, 73, x + 7, y + 1)


def typed(s, word, cursor):
    for i, ch in enumerate(word):
        if i == cursor:
            s.region(s.sprite, 41, 81, 10, 10, 264 + 42 * i, 548, 46, 56)
        s.region(s.letters, 52 * LETTERS.index(ch), 80, 52, 62, 260 + 42 * i, 545)


BOARD = "abcdeąfghijćklmnęoprstłuwyzńóśźżkota"[:35]


def main(out):
    os.makedirs(out, exist_ok=True)
    s = Screen()
    board = tiles(BOARD)
    for k in (3, 9, 20, 21, 33):
        board[k] = 99
    scene(s, 0, board=board, revealed=(4, 5, 6))
    typed(s, "żyrafa", 2)
    s.text(s.f28, (220, 220, 220), 500, 484, "c", "brakuje litery")
    s.region(s.letters, 52 * LETTERS.index("r"), 80, 52, 60, 600, 468)
    s.save(os.path.join(out, "round.png"))

    s = Screen()
    scene(s, 0, mode=2, clock=40, misses=0, board=board, revealed=())
    s.region(s.sprite, 60, 80, 10, 10, 250, 551, 582, 50)
    s.text(s.f28, (20, 20, 120), 530, 484, "c", "Odgadnij hasło")
    s.text(s.f40, (20, 220, 220), 260, 550, "l", "żyrafa")
    for i in range(3):  # the three dimmed buttons during a turn
        s.region(s.sprite, 80, 80, 5, 5, 860, 395 + 50 * i, 140, 40, tint=(100, 100, 100, 150))
    s.save(os.path.join(out, "password.png"))

    s = Screen()
    scene(s, 0, mode=0, clock=122, misses=1, board=board)
    s.region(s.sprite, 40, 80, 5, 5, 360, 482, 358, 35)
    s.text(s.f28, (200, 200, 200), 540, 482, "c", "Nie znam tego słowa")
    s.text(s.f28, (200, 200, 200), 540, 560, "c", "< SPACE > to start")
    s.save(os.path.join(out, "unknown.png"))

    s = Screen()
    scene(s, 0, mode=4, clock=10, misses=4, board=[99] * 20 + board[20:])
    s.region(s.sprite, 20, 90, 5, 5, 360, 482, 358, 35)
    s.text(s.f28, (60, 60, 20), 530, 484, "c", "Runda bez odpowiedzi")
    s.save(os.path.join(out, "no_answer.png"))

    values = [30, 20, 10, 0, 40] + [10, 20, 30, 50, 20] * 6
    fb = tiles("kotek" + "lampa" + "domek" + "rybak" + "pasek" + "słoik" + "ławka")
    for k in range(10):
        fb[k] = 99
    scene(s := Screen(), 1, clock=50, misses=0, board=fb, revealed=(10, 11), values=values, current=0)
    s.save(os.path.join(out, "final.png"))
    s.region(s.sprite, 260, 100, 5, 5, 205, 665, 133, 33)
    s.text(s.f40, (200, 200, 200), 330, 660, "r", "71")
    s.text(s.f28, (140, 40, 40), 780, 484, "r", "Zabieramy Ci te:")
    s.text(s.f28, (0, 20, 20), 820, 484, "r", "71 ")
    s.save(os.path.join(out, "penalty.png"))

    s = Screen()
    scene(s, 0, mode=0, clock=10, misses=0, board=board)
    s.region(s.sprite, 20, 20, 5, 5, 200, 30, 670, 710, tint=(50, 50, 50, 180))
    s.region(s.sprite, 300, 100, 160, 160, 200, 30, 670, 715)
    s.text(s.f28, (160, 160, 20), 240, 53, "l", "Skrócony opis i zasady gry")
    s.text(s.f20, (160, 160, 20), 240, 65, "l", "_" * 34)
    s.text(s.f20, (133, 166, 166), 240, 93, "l", "Do odgadnięcia 12 haseł odsłanianego obrazka.")
    s.text(s.f20, (16, 166, 166), 240, 293, "l", "     SPACJA - początek gry, rundy i kontynuacja gry;")
    s.save(os.path.join(out, "rules.png"))

    s = Screen()
    s.px[:] = np.array((0, 5, 5)) / 255
    s.region(s.figures, 0, 0, 285, 410, 250, 150)
    s.region(s.figures, 0, 411, 285, 410, 400, 250)
    s.region(s.figures, 286, 0, 285, 410, 4 * 60 - 150, 2 * 60 - 50, 285, 810 - 4 * 60)
    s.text(s.f28, (122, 122, 22), 600, 500, "l", "v.1.1 (2021)")
    s.save(os.path.join(out, "title.png"))

    s = Screen()
    scene(s, 0, misses=0, board=board)
    s.region(s.sprite, 60, 80, 5, 5, 260, 260, 560, 50)
    s.text(s.f28, (120, 220, 220), 530, 265, "c", "Do finału przechodzi gracz B")
    s.region(s.sprite, 60, 80, 5, 5, 260, 210, 560, 140, tint=(0, 0, 0, 180))
    s.text(s.f40, (120, 220, 220), 530, 220, "c", "GRATULACJE")
    spin = s.sprite[164:230, 144:210]
    for k, (x, y) in enumerate(((300, 100), (700, 400), (500, 600))):
        s.region(s.sprite, 144, 164, 66, 66, x, y, 40 + 20 * k, 40 + 20 * k)
    s.save(os.path.join(out, "ending.png"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/odslona-mock")
