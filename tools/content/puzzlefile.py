"""The puzzle catalogue: media/data.txt (six fields a line, each ended by "/") and its pictures."""
import os
import re

FIELDS = 6
WIDTH, HEIGHT = 560, 400
MIN_PUZZLES = 13          # 12 rounds and the final
ANSWER_RE = re.compile("^[a-ząćęłńóśźż]+( [a-ząćęłńóśźż]+)*$")
FIELD_NAMES = ("source", "category", "hint", "password", "answer", "second answer")
ANSWER_SEPARATOR = "|"     # further answers ride in the sixth field; no player can type it
# Where the game draws each text in its bold font at 28 pixels, and how wide it may be: the
# category is centred at x 122 in the left panel, whose frame's inside starts at x 19; the
# hint (and the password that replaces it) is centred at x 530 on the light bar that starts
# at x 252.
FONT_FILE, FONT_SIZE = "arialbd.ttf", 28
ROOM = {1: ("the left panel", 2 * (122 - 19)), 2: ("the hint bar", 2 * (530 - 252)),
        3: ("the hint bar", 2 * (530 - 252))}


def picture_path(media, n):
    return os.path.join(media, "obrazki", "%d.jpg" % n)


def format_line(fields):
    return "".join(f + "/" for f in fields)


def split_line(line):
    """The six fields of a line as the game reads them, or None when a "/" is missing."""
    parts = line.split("/")
    if len(parts) < FIELDS + 1:
        return None
    return parts[:FIELDS]


def answer_fault(text):
    """Why a player could never type this answer, or None."""
    if not ANSWER_RE.match(text):
        return "only lower-case letters a-z ą ć ę ł ń ó ś ź ż and single inner spaces"
    return None


def answers(fields):
    """The answers a line lists: field 4, then each part of field 5 between "|" signs."""
    return [fields[4]] + fields[5].split("|")


def field_fault(fields):
    """The first rule a puzzle's texts break, as (field number, message), or None."""
    for i, f in enumerate(fields):
        if not f.strip():
            return i, "the %s is empty" % FIELD_NAMES[i]
    for i, part in [(4, fields[4])] + [(5, p) for p in fields[5].split("|")]:
        why = answer_fault(part)
        if why:
            return i, "the %s %r: %s" % (FIELD_NAMES[i], part, why)
    return None


def text_width(media, text):
    """How many pixels wide the game draws text in its bold font at 28 pixels (the shipped
    font where the folder has none of its own)."""
    from PIL import ImageFont
    font = os.path.join(media, FONT_FILE)
    if not os.path.exists(font):
        font = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "media", FONT_FILE)
    return ImageFont.truetype(font, FONT_SIZE).getlength(text)


def width_faults(media, fields):
    """(field number, message) for each text too wide for the place the game draws it."""
    faults = []
    for i, (place, room) in sorted(ROOM.items()):
        width = text_width(media, fields[i])
        if width > room:
            faults.append((i, "the %s %r is %d pixels wide, %s holds %d" % (FIELD_NAMES[i], fields[i], round(width), place, room)))
    return faults


# Short words a password may hold that a hint can use freely.
STOP_WORDS = {"na", "w", "we", "z", "ze", "i", "o", "do", "od", "nad", "pod", "przy", "dla", "po"}
FOLD = str.maketrans("ąćęłńóśźż", "acelnoszz")


def fold(word):
    return word.lower().translate(FOLD)


def shared_start(a, b):
    n = 0
    for x, y in zip(a, b):
        if x != y:
            break
        n += 1
    return n


def same_stem(a, b):
    """Whether two words look like forms of one word: they share their first letters up to
    all but the last of the shorter one (at most five, at least three), Polish letters
    folded: kot and kotek, rudy and ruda, ptaki and ptakami, but not wielki and wielbłąd."""
    a, b = fold(a), fold(b)
    n = shared_start(a, b)
    return n >= 3 and n >= min(5, min(len(a), len(b)) - 1)


def hint_fault(hint, answers):
    """The first word of an answer whose stem the hint holds, or None."""
    hint_words = [w for w in re.findall(r"\w+", hint) if fold(w) not in STOP_WORDS]
    for answer in answers:
        for word in re.findall(r"\w+", answer):
            if fold(word) not in STOP_WORDS and any(same_stem(word, h) for h in hint_words):
                return word
    return None


def read_lines(media):
    with open(os.path.join(media, "data.txt"), "rb") as f:
        data = f.read()
    return data


def append_line(media, fields):
    """Adds a line after the last one; the file never ends with a newline."""
    path = os.path.join(media, "data.txt")
    old = b""
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read().rstrip(b"\n")
    line = format_line(fields).encode("utf-8")
    with open(path, "wb") as f:
        f.write(old + b"\n" + line if old else line)
    return old.count(b"\n") + 1 if old else 0


def cover(im, width=WIDTH, height=HEIGHT):
    """Scales a picture to fill width x height and crops the overflow evenly."""
    from PIL import Image
    im = im.convert("RGB")
    scale = max(width / im.width, height / im.height)
    w, h = max(width, round(im.width * scale)), max(height, round(im.height * scale))
    im = im.resize((w, h), Image.LANCZOS)
    x, y = (w - width) // 2, (h - height) // 2
    return im.crop((x, y, x + width, y + height))


def save_picture(im, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    im.save(path, "JPEG", quality=88)
