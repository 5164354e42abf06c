"""Builds the puzzle catalogue: media/data.txt and media/obrazki/N.jpg from puzzle_list,
and the puzzles' section of media/CREDITS, the source, author and licence of every picture.

Usage: build_puzzles.py [MEDIA_DIR]"""
import fnmatch
import glob
import io
import json
import os
import statistics
import subprocess
import sys

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import debcopyright  # noqa: E402
import puzzlefile    # noqa: E402
import rcc           # noqa: E402
from puzzle_list import FIT, OPENCLIPART, PLANETS, PUZZLES, SKIMAGE, SKLEARN, SVG_WIDTH, TUXPAINT  # noqa: E402

GCOMPRIS_RCC = "/usr/share/gcompris-qt/rcc/"
GCOMPRIS_COPYRIGHT = "/usr/share/doc/gcompris-qt-data/copyright"
MATE_COPYRIGHT = "/usr/share/doc/mate-backgrounds/copyright"
TUXPAINT_COPYRIGHT = "/usr/share/doc/tuxpaint-stamps-default/copyright"
MAX_ENLARGEMENT = 1.5
FIT_SVG_WIDTH = 2400  # a drawing cut to its subject is drawn larger first, to stay sharp
# The sample pictures of scikit-image and scikit-learn, as their packages' copyright and
# README files give them.
SAMPLES = {
    "chelsea.png": ("Stefan van der Walt", "CC0"),
    "coffee.png": ("Rachel Michetti", "CC0"),
    "astronaut.png": ("NASA", "public domain"),
    "rocket.jpg": ("SpaceX", "public domain"),
    "hubble_deep_field.jpg": ("NASA", "public domain"),
    "coins.png": ("Brooklyn Museum", "no known copyright restrictions"),
    "camera.png": ("Lav Varshney", "CC0"),
    "brick.png": ("CC0Textures", "CC0"),
    "china.jpg": ("danielbuechele (Flickr)", "CC-BY-2.0"),
    "flower.jpg": ("vultilion (Flickr)", "CC-BY-2.0"),
}


def gcompris_parts(source):
    """("erase", "src/activities/erase/resource/x.webp") for "gc:erase/resource/x.webp"."""
    inner = source[3:]
    return inner.split("/")[0], "src/activities/" + inner


def load(source, svg_width=SVG_WIDTH):
    """The source picture as RGB, transparent parts on white (on black in space)."""
    if source.startswith("gc:"):
        bundle, inner = gcompris_parts(source)
        data = rcc.read_file(os.path.join(GCOMPRIS_RCC, bundle + ".rcc"), "gcompris/" + inner)
    else:
        with open(source, "rb") as f:
            data = f.read()
    if source.endswith(".svg"):
        data = subprocess.run(["rsvg-convert", "-w", str(svg_width), "-b", "white"], input=data,
                              capture_output=True, check=True).stdout
    im = Image.open(io.BytesIO(data))
    im.load()
    if im.mode in ("RGBA", "LA", "P"):
        im = im.convert("RGBA")
        flat = Image.new("RGB", im.size, "black" if source.startswith(PLANETS) else "white")
        flat.paste(im, mask=im.getchannel("A"))
        return flat
    return im.convert("RGB")


def fit(im):
    """A drawing on a plain ground cut to its subject and widened to 7:5 with that ground, so
    the subject fills the frame whole."""
    ground = im.getpixel((0, 0))
    diff = Image.new("RGB", im.size, ground)
    left, top, right, bottom = ImageChops.difference(im, diff).convert("L").point(lambda v: 255 if v > 24 else 0).getbbox()
    w, h = right - left, bottom - top
    margin = round(0.05 * max(w, h * puzzlefile.WIDTH / puzzlefile.HEIGHT))
    width = max(w + 2 * margin, round((h + 2 * margin) * puzzlefile.WIDTH / puzzlefile.HEIGHT))
    height = round(width * puzzlefile.HEIGHT / puzzlefile.WIDTH)
    out = Image.new("RGB", (width, height), ground)
    out.paste(im.crop((left, top, right, bottom)), ((width - w) // 2, (height - h) // 2))
    return out


def frame(im, box):
    """The 7:5 part of the picture the puzzle shows, scaled to 560x400."""
    if box == FIT:
        im = fit(im)
    elif box:
        left, top, width = box
        height = round(width * puzzlefile.HEIGHT / puzzlefile.WIDTH)
        if left + width > im.width or top + height > im.height:
            raise ValueError("box %r runs off a %dx%d picture" % (box, im.width, im.height))
        im = im.crop((left, top, left + width, top + height))
    scale = max(puzzlefile.WIDTH / im.width, puzzlefile.HEIGHT / im.height)
    if scale > MAX_ENLARGEMENT:
        raise ValueError("a %dx%d part would be enlarged %.2f times" % (im.width, im.height, scale))
    return puzzlefile.cover(im)


def plasma_metadata(path):
    """(author, licence) from a Plasma wallpaper's metadata.json or metadata.desktop."""
    folder = path.split("/contents/")[0]
    if os.path.exists(os.path.join(folder, "metadata.json")):
        with open(os.path.join(folder, "metadata.json"), encoding="utf-8") as f:
            plugin = json.load(f)["KPlugin"]
        return ", ".join(a["Name"] for a in plugin.get("Authors", [])), plugin.get("License", "")
    keys = {}
    with open(os.path.join(folder, "metadata.desktop"), encoding="utf-8") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            keys.setdefault(key, value)
    return keys.get("X-KDE-PluginInfo-Author", ""), keys.get("X-KDE-PluginInfo-License", "")


def original_address(comment, name):
    """The address a copyright comment gives for this file: its only one, or the one after
    a "pattern:" that matches the name."""
    words = comment.split()
    urls = [w for w in words if w.startswith("http")]
    if len(urls) == 1 and not any(w.endswith(":") for w in words):
        return urls[0]
    matches = [(len(word), following) for word, following in zip(words, words[1:])
               if word.endswith(":") and fnmatch.fnmatchcase(name, word[:-1]) and following.startswith("http")]
    return max(matches)[1] if matches else ""  # the longest pattern is the most specific


def credit(source, stanzas):
    """(package, file, author, licence, where the original is) of a source picture."""
    if source.startswith("gc:"):
        bundle, inner = gcompris_parts(source)
        author, licence, comment = debcopyright.lookup(stanzas["gcompris"], inner)
        if "Bruno Coudoin" in author or "Alessandro Portale" in author:
            author = "the GCompris developers"
        url = original_address(comment, inner.rsplit("/", 1)[1])
        return "gcompris-qt-data", bundle + ".rcc: " + inner, author, licence, url
    name = os.path.basename(source)
    if source.startswith(SKIMAGE):
        return ("python3-skimage", "skimage/data/" + name) + SAMPLES[name] + ("",)
    if source.startswith(SKLEARN):
        return ("python3-sklearn", "sklearn/datasets/images/" + name) + SAMPLES[name] + ("",)
    if source.startswith("/usr/share/backgrounds/mate/"):
        rel = source[len("/usr/share/backgrounds/mate/"):]
        author, licence, _ = debcopyright.lookup(stanzas["mate"], rel)
        author = author.replace("\u00b4", "")
        return "mate-backgrounds", source, author, licence, ""
    if source.startswith(OPENCLIPART):
        return "openclipart-svg", source, "the Open Clip Art Library contributors", "public domain", ""
    if source.startswith(TUXPAINT):
        author, licence, _ = debcopyright.lookup(stanzas["tuxpaint"], source[len(TUXPAINT):])
        author = author.split(" <")[0].split(" by ")[-1]  # "2002-2022 by Bill Kendrick <...>"
        licence = licence + "+" if licence == "GPL-2" else licence  # its text grants "any later version"
        return "tuxpaint-stamps-default", source, author + " and the Tux Paint contributors", licence, ""
    if source.startswith("/usr/share/wallpapers/"):
        author, licence = plasma_metadata(source)
        return ("plasma-workspace-wallpapers", source, author,
                licence.replace("LGPLv3", "LGPL-3"), "")
    raise ValueError("no licence known for %s" % source)


def puzzle_texts(category, hint, password, answers):
    """Fields 1 to 5: the first answer in field 4, the others in field 5 split by "|"."""
    first, _, others = answers.partition(puzzlefile.ANSWER_SEPARATOR)
    if not others:
        raise SystemExit("%s: needs a second answer (a plural, another name)" % password)
    return [category, hint, password, first, others]


def source_field(package, path, licence):
    """Field 0: package, file and licence, with no "/" (it ends a field)."""
    for root in ("/usr/share/wallpapers/", "/usr/share/backgrounds/mate/", "src/activities/", OPENCLIPART, TUXPAINT):
        path = path.replace(root, "")
    return "%s: %s (%s)" % (package, path.replace("/contents/images/", " ").replace("/", " "), licence)


def subject_mask(im):
    """Which of 140x100 cells differ notably from the picture's backdrop, the backdrop being the
    border's commonest colour, or, where the border changes (a gradient, a photograph),
    the border blended smoothly across the frame (a Coons patch)."""
    small = im.convert("RGB").resize((140, 100))
    px = small.load()
    w, h = small.size
    border = [px[x, y] for x in range(w) for y in (0, h - 1)] + [px[x, y] for y in range(h) for x in (0, w - 1)]
    groups = {}
    for c in border:
        groups.setdefault(tuple(v // 32 for v in c), []).append(c)
    commonest = max(groups.values(), key=len)
    ref = tuple(sum(c[i] for c in commonest) / len(commonest) for i in range(3))
    corners = [px[0, 0], px[w - 1, 0], px[0, h - 1], px[w - 1, h - 1]]

    def blended(x, y):
        u, v = x / (w - 1), y / (h - 1)
        return tuple((1 - u) * px[0, y][i] + u * px[w - 1, y][i] + (1 - v) * px[x, 0][i] + v * px[x, h - 1][i]
                     - ((1 - u) * (1 - v) * corners[0][i] + u * (1 - v) * corners[1][i]
                        + (1 - u) * v * corners[2][i] + u * v * corners[3][i]) for i in range(3))

    def far(a, b):
        return sum(abs(a[i] - b[i]) for i in range(3)) > 60

    return [[far(px[x, y], ref) and far(px[x, y], blended(x, y)) for x in range(w)] for y in range(h)]


def fill_share(im):
    """The share of the frame that differs notably from its backdrop (see subject_mask)."""
    mask = subject_mask(im)
    return sum(map(sum, mask)) / (len(mask) * len(mask[0]))


def tiles_showing(im):
    """How many of the 35 tiles over the picture hide a notable part (a tenth) of its subject."""
    mask = subject_mask(im)  # 140x100: each tile is 20x20
    return sum(1 for c in range(7) for r in range(5)
               if sum(mask[y][x] for y in range(20 * r, 20 * r + 20) for x in range(20 * c, 20 * c + 20)) >= 40)


CREDITS_HEADING = "### media/data.txt and media/obrazki/ (the puzzles)"
CREDITS_TEXT = """The texts of data.txt are ours. Every picture was cropped and scaled to 560x400 by
tools/content/build_puzzles.py from a picture of a Debian package; field 0 of each line of
data.txt names it too. The licence texts and notices: LICENSE-pictures.txt. Each picture
keeps its own licence:
"""


def write_credits(path, credits):
    """Replaces the puzzles' section, the last of CREDITS, with one line a picture."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    head = text.split(CREDITS_HEADING)[0]
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + CREDITS_HEADING + "\n" + CREDITS_TEXT + "\n".join(credits) + "\n")


PICTURE_LICENCES = """Odsłona — licences of the puzzle pictures (media/obrazki/)

Every picture in obrazki/ was cropped and scaled to 560x400 and saved as JPEG by
tools/content/build_puzzles.py from a picture shipped in a Debian package; media/CREDITS
names, for each picture, the package, the file, its author and its licence. The original
of each (the preferred form for changing it) is that file of that package; the tool and
tools/content/puzzle_list.py, which holds every crop box, remake the pictures from them.

- GPL-2+ (GNU General Public License, version 2 or later): licences/GPL-2.txt. The Tux Paint
  stamps carry "GPL-2" in Debian's copyright file, whose text grants version 2 or later.
- GPL-3 and GPL-3+ (version 3, or 3 or later): licences/GPL-3.txt.
- LGPL-3 (GNU Lesser General Public License, version 3, with the GPL version 3 it
  builds on): licences/LGPL-3.txt. The Plasma wallpapers carry it in their metadata;
  Debian's copyright file of plasma-workspace-wallpapers gives GPL-2+ for all its files.
- CC0 and public domain: no conditions. The Open Clip Art Library's drawings are dedicated
  to the public domain (Debian's copyright file of openclipart-svg).
- Creative Commons pictures, each with its notice below. Each was cropped and scaled;
  our versions of the CC BY-SA pictures are shared under the same licence.

"""
CC_LINKS = {"CC-BY-2.0": ("CC BY 2.0", "https://creativecommons.org/licenses/by/2.0/"),
            "CC-BY-SA-3.0": ("CC BY-SA 3.0", "https://creativecommons.org/licenses/by-sa/3.0/"),
            "CC-BY-SA-4.0": ("CC BY-SA 4.0", "https://creativecommons.org/licenses/by-sa/4.0/")}


def write_picture_licences(path, credited):
    notes = []
    for n, (package, file, author, licence, url) in enumerate(credited):
        if licence.startswith("CC-BY"):
            title = file.split("/")[4] if "/wallpapers/" in file else file.rsplit("/", 1)[-1]
            name, link = CC_LINKS[licence]
            notes.append("- obrazki/%d.jpg: \"%s\" by %s, %s (%s), from %s (%s)%s; cropped and scaled "
                         "to 560x400." % (n, title, author, name, link, package, file,
                                          ", original at " + url if url else ""))
    with open(path, "w", encoding="utf-8") as f:
        f.write(PICTURE_LICENCES + "\n".join(notes) + "\n")


def build(media):
    stanzas = {"gcompris": debcopyright.read_stanzas(GCOMPRIS_COPYRIGHT),
               "mate": debcopyright.read_stanzas(MATE_COPYRIGHT),
               "tuxpaint": debcopyright.read_stanzas(TUXPAINT_COPYRIGHT)}
    os.makedirs(os.path.join(media, "obrazki"), exist_ok=True)
    for old in glob.glob(os.path.join(media, "obrazki", "*.jpg")):
        os.remove(old)
    lines, credits, fills, credited = [], [], [], []
    for n, (source, box, *texts) in enumerate(PUZZLES):
        try:
            im = frame(load(source, FIT_SVG_WIDTH if box == FIT else SVG_WIDTH), box)
        except ValueError as e:
            raise SystemExit("%s: %s" % (source, e))
        puzzlefile.save_picture(im, puzzlefile.picture_path(media, n))
        fills.append((fill_share(im), tiles_showing(im)))
        package, path, author, licence, url = credit(source, stanzas)
        credited.append((package, path, author, licence, url))
        fields = [source_field(package, path, licence)] + puzzle_texts(*texts)
        assert puzzlefile.field_fault(fields) is None, fields
        lines.append(puzzlefile.format_line(fields))
        credits.append("- %d.jpg: %s, %s; %s; %s%s" % (n, package, path, author, licence, " (" + url + ")" if url else ""))
    with open(os.path.join(media, "data.txt"), "wb") as f:
        f.write("\n".join(lines).encode("utf-8"))
    write_credits(os.path.join(media, "CREDITS"), credits)
    write_picture_licences(os.path.join(media, "LICENSE-pictures.txt"), credited)
    print("%s: %d puzzles; the subject fills a median %.0f %% of the frame and shows under a median %g "
          "of the 35 tiles" % (os.path.join(media, "data.txt"), len(lines), 100 * statistics.median(f for f, _ in fills),
                               statistics.median(t for _, t in fills)))


if __name__ == "__main__":
    build(sys.argv[1] if len(sys.argv) > 1 else "media")
