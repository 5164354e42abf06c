#!/usr/bin/python3
"""Builds the puzzle catalogue: media/data.txt and media/obrazki/N.jpg from puzzle_list.

Usage: build_puzzles.py [MEDIA_DIR]"""
import glob
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import puzzlefile  # noqa: E402
from puzzle_list import PUZZLES, SKIMAGE, SKLEARN, STAMPS  # noqa: E402

PACKAGES = {SKIMAGE: "python3-skimage", SKLEARN: "python3-sklearn", STAMPS: "tuxpaint-stamps-default"}
# Soft backdrops for cut-outs, one after another: sky, sand, mint, lilac, peach.
BACKDROPS = [((170, 205, 235), (235, 245, 252)), ((230, 215, 175), (250, 244, 225)),
             ((175, 220, 190), (235, 250, 238)), ((205, 190, 230), (244, 238, 252)),
             ((240, 195, 170), (252, 240, 230))]


def source_text(path, licence):
    """Field 0: package, file and licence, with no "/" (it ends a field)."""
    for root, package in PACKAGES.items():
        if path.startswith(root):
            return "%s: %s (%s)" % (package, path[len(root):].replace("/", " "), licence)
    return "%s (%s)" % (os.path.basename(path), licence)


def backdrop(n):
    top, bottom = BACKDROPS[n % len(BACKDROPS)]
    im = Image.new("RGB", (puzzlefile.WIDTH, puzzlefile.HEIGHT))
    px = im.load()
    for y in range(puzzlefile.HEIGHT):
        t = y / (puzzlefile.HEIGHT - 1)
        c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        for x in range(puzzlefile.WIDTH):
            px[x, y] = c
    return im


def stamp_picture(path, n):
    """A cut-out scaled to fill most of the frame, centred on a soft backdrop."""
    cut = Image.open(path).convert("RGBA")
    box = cut.getbbox()
    if box:
        cut = cut.crop(box)
    scale = min(520 / cut.width, 370 / cut.height)
    cut = cut.resize((max(1, round(cut.width * scale)), max(1, round(cut.height * scale))), Image.LANCZOS)
    im = backdrop(n)
    im.paste(cut, ((puzzlefile.WIDTH - cut.width) // 2, (puzzlefile.HEIGHT - cut.height) // 2), cut)
    return im


def build(media):
    os.makedirs(os.path.join(media, "obrazki"), exist_ok=True)
    for old in glob.glob(os.path.join(media, "obrazki", "*.jpg")):
        os.remove(old)
    lines = []
    for n, (path, layout, licence, *texts) in enumerate(PUZZLES):
        im = puzzlefile.cover(Image.open(path)) if layout == "photo" else stamp_picture(path, n)
        puzzlefile.save_picture(im, puzzlefile.picture_path(media, n))
        fields = [source_text(path, licence)] + texts
        assert puzzlefile.field_fault(fields) is None, fields
        lines.append(puzzlefile.format_line(fields))
    with open(os.path.join(media, "data.txt"), "wb") as f:
        f.write("\n".join(lines).encode("utf-8"))
    print("%s: %d puzzles" % (os.path.join(media, "data.txt"), len(lines)))


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else "media")
