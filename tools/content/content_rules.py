"""Every rule the shipped content keeps, each fault as "file:line: rule"."""
import concurrent.futures
import os
import subprocess
import sys

import puzzlefile
import wordfile

BLOCKLIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "blocklist.txt")
# The boards are dealt from the five-letter words: each must have been chosen by reading.
FIVE_LETTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "five_letter.txt")
MIN_FIVE_LETTER = 7   # a board is dealt from seven five-letter words


def read_list(path):
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def read_blocklist():
    return read_list(BLOCKLIST)


def read_five_letter():
    return read_list(FIVE_LETTER)


def check_words(media, faults):
    path = os.path.join(media, "bazaH.txt")
    if not os.path.exists(path):
        faults.append("%s: missing" % path)
        return []
    with open(path, "rb") as f:
        stored = f.read()
    if b"\n" in stored:
        faults.append("%s:1: holds a newline byte; the game reads only the first line" % path)
    plain = wordfile.unscramble(wordfile.first_line(stored))
    try:
        plain.decode("utf-8")
    except UnicodeDecodeError as e:
        faults.append("%s:1: does not decode (offset %d) to UTF-8 at byte %d" % (path, wordfile.OFFSET, e.start))
        return []
    words, rest = wordfile.decode(stored)
    if rest:
        faults.append("%s:1: the last word %r is not followed by \"q\"" % (path, rest.decode("utf-8")))
    if len(words) > wordfile.MAX_WORDS:
        faults.append("%s:1: %d words, at most %d fit" % (path, len(words), wordfile.MAX_WORDS))
    blocked = read_blocklist()
    five_letter = read_five_letter()
    seen = set()
    for i, w in enumerate(words, 1):
        why = wordfile.word_fault(w)
        if why:
            faults.append("%s: word %d %r: %s" % (path, i, w, why))
        elif w in blocked:
            faults.append("%s: word %d %r: on the blocklist" % (path, i, w))
        elif len(w) == 5 and w not in five_letter:
            faults.append("%s: word %d %r: five letters, not on the reviewed list five_letter.txt" % (path, i, w))
        if w in seen:
            faults.append("%s: word %d %r: a duplicate" % (path, i, w))
        seen.add(w)
    for w in sorted(five_letter & blocked):
        faults.append("%s: %r is on the blocklist too" % (FIVE_LETTER, w))
    if sum(1 for w in words if len(w) == 5) < MIN_FIVE_LETTER:
        faults.append("%s: fewer than %d five-letter words to deal a board" % (path, MIN_FIVE_LETTER))
    return words


# Two pictures whose 16x12 grey thumbnails differ by less than this on average look the same.
SAME_PICTURE = 6
MAX_CATEGORY_SHARE = 0.25  # a game of 13 deals should not be one category


def check_picture(path, where, faults):
    """The picture's grey thumbnail for the repeat check, or None."""
    from PIL import Image
    if not os.path.exists(path):
        faults.append("%s: its picture %s is missing" % (where, path))
        return None
    try:
        with Image.open(path) as im:
            fmt, size = im.format, im.size
            im.load()
            thumb = list(im.convert("L").resize((16, 12)).getdata())
    except Exception as e:  # any decoding error is the same fault to a player
        faults.append("%s: its picture %s does not decode (%s)" % (where, path, e))
        return None
    if fmt != "JPEG":
        faults.append("%s: its picture %s is %s, not JPEG" % (where, path, fmt))
    if size != (puzzlefile.WIDTH, puzzlefile.HEIGHT):
        faults.append("%s: its picture %s is %dx%d, not %dx%d" % (where, path, size[0], size[1],
                                                                   puzzlefile.WIDTH, puzzlefile.HEIGHT))
    return thumb


def check_repeats(path, thumbs, sources, faults):
    """No picture shown twice, whether from the same source or looking the same."""
    seen = {}
    for n, source in enumerate(sources):
        if source is not None and source in seen:
            faults.append("%s:%d: the same source as line %d (%s)" % (path, n + 1, seen[source] + 1, source))
        seen.setdefault(source, n)
    for n, a in enumerate(thumbs):
        for m in range(n):
            b = thumbs[m]
            if a and b and sum(abs(x - y) for x, y in zip(a, b)) / len(a) < SAME_PICTURE:
                faults.append("%s:%d: its picture looks the same as line %d's" % (path, n + 1, m + 1))


def check_categories(path, categories, faults):
    counts = {}
    for c in categories:
        counts[c] = counts.get(c, 0) + 1
    for c, k in sorted(counts.items()):
        if len(categories) and k > MAX_CATEGORY_SHARE * len(categories):
            faults.append("%s: category %r holds %d of %d puzzles, more than a quarter" % (path, c, k, len(categories)))


ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def game_binary():
    """The game that judges the answers: $ODSLONA_BIN, else the build in this tree, else None."""
    for path in (os.environ.get("ODSLONA_BIN"), os.path.join(ROOT, "build", "odslona")):
        if path and os.access(path, os.X_OK):
            return path
    return None


def check_answers(media, path, answered, faults):
    """Asks the game itself whether it accepts each listed answer of each line."""
    game = game_binary()
    if not game:
        print("check-content: no game to ask about the answers (build it, or set ODSLONA_BIN)", file=sys.stderr)
        return

    def ask(job):
        n, answer = job
        r = subprocess.run([game, "--data", media, "--check-answer", str(n), answer],
                           capture_output=True, text=True)
        return n, answer, r

    jobs = [(n, a) for n, answers in answered for a in answers]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for n, answer, r in pool.map(ask, jobs):
            if r.returncode == 1:
                faults.append("%s:%d: the game refuses the answer %r" % (path, n + 1, answer))
            elif r.returncode != 0:
                faults.append("%s:%d: the game could not check the answer %r: %s"
                              % (path, n + 1, answer, (r.stderr or r.stdout).strip()))


def check_puzzles(media, faults):
    path = os.path.join(media, "data.txt")
    if not os.path.exists(path):
        faults.append("%s: missing" % path)
        return 0
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        faults.append("%s: not UTF-8 at byte %d" % (path, e.start))
        return 0
    if text.endswith("\n"):
        faults.append("%s:%d: ends with a newline; the game would count one more, empty, puzzle"
                      % (path, text.count("\n") + 1))
        text = text.rstrip("\n")
    lines = text.split("\n") if text else []
    if len(lines) < puzzlefile.MIN_PUZZLES:
        faults.append("%s: %d puzzles, the game needs at least %d (12 rounds and the final)"
                      % (path, len(lines), puzzlefile.MIN_PUZZLES))
    thumbs, sources, categories, answered = [], [], [], []
    for n, line in enumerate(lines):
        where = "%s:%d" % (path, n + 1)
        if "\r" in line:
            faults.append("%s: holds a carriage return" % where)
        fields = puzzlefile.split_line(line)
        sources.append(fields[0] if fields else None)
        if fields is None:
            faults.append("%s: %d fields, needs six each ended by \"/\"" % (where, line.count("/")))
        else:
            categories.append(fields[1])
            answered.append((n, [a for a in puzzlefile.answers(fields) if a.strip()]))
            fault = puzzlefile.field_fault(fields)
            if fault:
                faults.append("%s: field %d: %s" % (where, fault[0], fault[1]))
            for i, why in puzzlefile.width_faults(media, fields):
                faults.append("%s: field %d: %s" % (where, i, why))
            named = puzzlefile.hint_fault(fields[2], [fields[3]] + puzzlefile.answers(fields))
            if named:
                faults.append("%s: the hint %r holds the stem of %r" % (where, fields[2], named))
        thumbs.append(check_picture(puzzlefile.picture_path(media, n), where, faults))
    check_repeats(path, thumbs, sources, faults)
    check_answers(media, path, answered, faults)
    check_categories(path, categories, faults)
    return len(lines)


def check(media):
    """All faults of MEDIA_DIR, and a one-line summary."""
    faults = []
    words = check_words(media, faults)
    puzzles = check_puzzles(media, faults)
    five = sum(1 for w in words if len(w) == 5)
    summary = "content ok: %d words (%d of five letters), %d puzzles" % (len(words), five, puzzles)
    return faults, summary
