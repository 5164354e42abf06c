#!/usr/bin/python3
"""The content tools: the checker on the shipped content and on broken copies, the word
tool's round trip and the puzzle tool on a small picture. Run from the repository root."""
import itertools
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOLS = os.path.join(ROOT, "tools")
sys.path.insert(0, os.path.join(TOOLS, "content"))
import puzzlefile  # noqa: E402
import wordfile    # noqa: E402
from PIL import Image  # noqa: E402

WORDS = ["lampa", "rower", "okno", "woda", "chleb", "miasto", "żółw", "ćma" + "k", "pszczoła"]


def write(path, data, mode="wb"):
    with open(path, mode) as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run(tool, *args):
    return subprocess.run([os.path.join(TOOLS, tool)] + list(args), cwd=ROOT,
                          capture_output=True, text=True)


CATEGORIES = ["Zwierzęta", "Budowle", "Kosmos", "Muzyka", "Przyroda"]


def distinct_picture(n):
    """A 560x400 picture of coarse random blocks, unlike every other n."""
    rng = random.Random(n)
    small = Image.new("RGB", (16, 12))
    small.putdata([tuple(rng.randrange(256) for _ in range(3)) for _ in range(16 * 12)])
    return small.resize((560, 400), Image.NEAREST)


def make_media(folder, puzzles=13):
    """A small good media folder: a few words and `puzzles` different pictures."""
    wordfile.write_words(os.path.join(folder, "bazaH.txt"), WORDS + ["kotek", "piesek", "domek", "kwiat", "krowa"])
    os.makedirs(os.path.join(folder, "obrazki"))
    lines = []
    for n in range(puzzles):
        distinct_picture(n).save(puzzlefile.picture_path(folder, n), "JPEG")
        lines.append("src %d/%s/Mruczy/KOT NA PŁOCIE/kot na płocie/kot/" % (n, CATEGORIES[n % len(CATEGORIES)]))
    with open(os.path.join(folder, "data.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


class TempMedia(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.media = os.path.join(self.tmp, "media")
        os.makedirs(self.media)
        make_media(self.media)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def data(self):
        with open(os.path.join(self.media, "data.txt"), "rb") as f:
            return f.read()

    def set_data(self, data):
        with open(os.path.join(self.media, "data.txt"), "wb") as f:
            f.write(data)


class ShippedContent(unittest.TestCase):
    def test_checker_passes_on_the_shipped_content(self):
        r = run("check-content")
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertTrue(r.stdout.startswith("content ok:"), r.stdout)

    def test_database_is_large_with_enough_five_letter_words_and_no_non_nouns(self):
        words, rest = wordfile.read_words(os.path.join(ROOT, "media", "bazaH.txt"))
        self.assertEqual(rest, b"")
        self.assertGreaterEqual(len(words), 8000)
        self.assertLessEqual(len(words), wordfile.MAX_WORDS)
        self.assertGreaterEqual(sum(1 for w in words if len(w) == 5), 600)
        with open(os.path.join(ROOT, "media", "data.txt"), encoding="utf-8") as f:
            self.assertGreaterEqual(len(f.read().split("\n")), 150)
        have = set(words)
        for w in ["pies", "stół", "okno", "woda", "chleb", "lampa", "rower", "miasto", "krowa",
                  "świnia", "piec", "koło", "klocek", "tornister", "parasolka", "chmurka",
                  "kaczuszka", "paluszek", "słoneczko", "łóżeczko", "misiek"]:
            self.assertIn(w, have)
        # Adjectives, adverbs, verbs, plurals and other forms, numerals, English loans and
        # rare five-letter words that made finals unwinnable.
        for w in ["drewniany", "powoli", "szybko", "zielony", "biegać", "czytać", "dobry", "bardzo",
                  "czasy", "kości", "pieniądze", "zabawy", "wieki", "lewo", "mówiąc", "pięć",
                  "pali", "topi", "dana", "spora", "białe", "dżdża", "back", "moon", "team",
                  "texas", "sweet", "dance", "marsh", "coach", "europ", "orant", "umiak", "knaga"]:
            self.assertNotIn(w, have)


class PuzzleBuilder(unittest.TestCase):
    def test_frames_are_never_enlarged_more_than_one_and_a_half_times(self):
        import build_puzzles
        cases = [((600, 600), None, True), ((374, 300), None, True), ((360, 300), None, False),
                 ((1000, 800), (100, 100, 374), True), ((1000, 800), (100, 100, 370), False),
                 ((1000, 800), (700, 100, 374), False)]  # the last box runs off the picture
        for size, box, ok in cases:
            with self.subTest(size=size, box=box):
                im = Image.new("RGB", size, "white")
                if ok:
                    self.assertEqual(build_puzzles.frame(im, box).size, (560, 400))
                else:
                    self.assertRaises(ValueError, build_puzzles.frame, im, box)

    def test_a_drawing_is_cut_to_its_subject_and_shown_whole(self):
        import build_puzzles
        from puzzle_list import FIT
        for name, box in [("wide, off centre", (600, 100, 980, 300)), ("tall", (100, 50, 300, 750))]:
            with self.subTest(name):
                im = Image.new("RGB", (1000, 800), "white")
                im.paste((200, 30, 30), box)
                framed = build_puzzles.frame(im, FIT)
                self.assertEqual(framed.size, (560, 400))
                red = framed.point(lambda v: 255 if v < 128 else 0).getchannel("G").getbbox()
                left, top, right, bottom = red
                # Whole and centred, with a margin on every side, and as large as the frame allows.
                self.assertTrue(left > 0 and top > 0 and right < 560 and bottom < 400, red)
                self.assertLessEqual(abs(left - (560 - right)), 2)
                self.assertLessEqual(abs(top - (400 - bottom)), 2)
                self.assertTrue(right - left > 480 or bottom - top > 340, red)
        speck = Image.new("RGB", (1000, 800), "white")
        speck.paste((200, 30, 30), (500, 400, 520, 420))
        self.assertRaises(ValueError, build_puzzles.frame, speck, FIT)  # too small to show sharply

    def test_subject_share_ignores_plain_and_gradient_backdrops(self):
        import build_puzzles
        plain = Image.new("RGB", (560, 400), (200, 220, 240))
        gradient = Image.linear_gradient("L").resize((560, 400)).convert("RGB")
        for name, backdrop in [("plain", plain), ("gradient", gradient)]:
            with self.subTest(name):
                self.assertLess(build_puzzles.fill_share(backdrop), 0.01)
                im = backdrop.copy()
                im.paste((200, 30, 30), (140, 100, 420, 300))  # a quarter of the frame, over 5 by 3 tiles
                self.assertAlmostEqual(build_puzzles.fill_share(im), 0.25, delta=0.02)
                self.assertEqual(build_puzzles.tiles_showing(im), 15)


class HintStems(unittest.TestCase):
    def test_a_hint_may_not_hold_a_stem_of_an_answer(self):
        cases = [
            ("Mieszka w Afryce", ["SŁOŃ", "słoń", "slon"], None),
            ("Planeta z pierścieniami", ["SATURN", "saturn", "planeta saturn"], "planeta"),
            ("Wielki pręgowany kot", ["TYGRYS", "tygrys", "tygrys bengalski"], None),
            ("Zwierzęta z pasami", ["ZEBRA", "zebra", "zebry"], None),
            ("Kotek na płocie", ["KOT", "kot", "kot"], "KOT"),          # a longer form of a short answer
            ("Mały kot", ["KOTEK", "kotek", "kot"], "KOTEK"),           # a shorter form of a longer one
            ("Slonce nad gorami", ["SŁOŃCE", "słońce", "slonce"], "SŁOŃCE"),  # without Polish letters
            ("Stoi nad rzeką", ["DOM NAD RZEKĄ", "dom nad rzeką", "dom"], "RZEKĄ"),
            ("Stoi nad wodą", ["DOM NAD RZEKĄ", "dom nad rzeką", "dom"], None),  # "nad" is no stem
            ("Rudy mieszkaniec gór", ["PANDA RUDA", "panda ruda", "panda"], "RUDA"),  # another ending
            ("Ptaki na gałęziach", ["DRZEWO Z PTAKAMI", "drzewo z ptakami", "drzewo"], "PTAKAMI"),
            ("Wielki gad z wysp", ["WIELBŁĄD", "wielbłąd", "wielblad"], None),  # only "wiel" shared
            ("Kolorowy ptak", ["KOT", "kot", "kot"], None),
        ]
        for hint, answers, named in cases:
            with self.subTest(hint=hint):
                self.assertEqual(puzzlefile.hint_fault(hint, answers), named)


class CheckerFaults(TempMedia):
    def test_good_fixture_passes(self):
        r = run("check-content", self.media)
        self.assertEqual(r.returncode, 0, r.stdout)
        self.assertIn("13 puzzles", r.stdout)

    def test_each_broken_rule_is_named(self):
        def words(ws):
            return lambda m: wordfile.write_words(os.path.join(m, "bazaH.txt"), ws)

        def raw_words(plain):
            def f(m):
                with open(os.path.join(m, "bazaH.txt"), "wb") as out:
                    out.write(wordfile.scramble(plain))
            return f

        def data(fn):
            return lambda m: self.set_data(fn(self.data()))

        def picture(n, im, fmt="JPEG"):
            return lambda m: im.save(puzzlefile.picture_path(m, n), fmt)

        cases = [
            ("word with q", words(WORDS + ["qubit"]), "without q"),
            ("capital letter", words(WORDS + ["Lampa"]), "without q"),
            ("three bytes", words(WORDS + ["kot"]), "4 to 13 bytes"),
            ("fourteen bytes", words(WORDS + ["zażółcenieeee"]), "4 to 13 bytes"),
            ("duplicate", words(WORDS + ["lampa"]), "a duplicate"),
            ("blocklisted", words(WORDS + ["fiut"]), "on the blocklist"),
            ("five letters, not reviewed", words(WORDS + ["kotek", "domek", "kwiat", "krowa", "europ"]),
             "'europ': five letters, not on the reviewed list"),
            ("no final q", raw_words(b"lampaqrowerqoknoqwodaqchlebqmiastoqtrawaqkreda"), "not followed by"),
            ("newline in file", lambda m: write(os.path.join(m, "bazaH.txt"), b"\n", "ab"), "newline byte"),
            ("too many words", raw_words(b"lampaq" * 8999), "at most 8998"),
            ("few five-letter words", words(["okno", "woda", "miasto"]), "five-letter"),
            ("final newline", data(lambda d: d + b"\n"), "ends with a newline"),
            ("five fields", data(lambda d: d.replace(b"/kot/\n", b"\n", 1)), "needs six"),
            ("empty hint", data(lambda d: d.replace(b"/Mruczy/", b"//", 1)), "field 2: the hint is empty"),
            ("capital answer", data(lambda d: d.replace(b"/kot/", b"/Kot/", 1)), "field 5"),
            ("double space", data(lambda d: d.replace(b"kot na", b"kot  na", 1)), "field 4"),
            ("empty answer between bars", data(lambda d: d.replace(b"/kot/", b"/kot||koty/", 1)),
             "field 5: the second answer '': only lower-case"),
            ("capital after a bar", data(lambda d: d.replace(b"/kot/", b"/kot|Koty/", 1)), "'Koty'"),
            ("trailing space", data(lambda d: d.replace(b"/kot/", b"/kot /", 1)), "single inner spaces"),
            ("twelve puzzles", data(lambda d: d.rsplit(b"\n", 1)[0]), "at least 13"),
            ("missing picture", lambda m: os.remove(puzzlefile.picture_path(m, 4)), "5: its picture"),
            ("wrong size", picture(2, Image.new("RGB", (400, 300))), "400x300, not 560x400"),
            ("not a JPEG", picture(3, Image.new("RGB", (560, 400)), "PNG"), "PNG, not JPEG"),
            ("not a picture", lambda m: write(puzzlefile.picture_path(m, 1), b"x"), "does not decode"),
            ("answer in its hint", data(lambda d: d.replace(b"/Mruczy/", "/Kot mruczy/".encode(), 1)),
             "holds the stem of 'KOT'"),
            ("inflected answer in its hint", data(lambda d: d.replace(b"/Mruczy/", "/Koty lubią słońce/".encode(), 1)),
             "holds the stem of 'KOT'"),
            ("hint too wide for its bar", data(lambda d: d.replace(
                b"/Mruczy/", "/Van Gogh namalował go pod niebieskim niebem/".encode(), 1)),
             "is 641 pixels wide, the hint bar holds 556"),
            ("category too wide for the panel", data(lambda d: d.replace(
                "/Zwierzęta/".encode(), "/Zwierzęta domowe/".encode(), 1)), "the left panel holds 206"),
            ("same picture twice", lambda m: shutil.copy(puzzlefile.picture_path(m, 1), puzzlefile.picture_path(m, 7)),
             "data.txt:8: its picture looks the same as line 2's"),
            ("picture barely changed", lambda m: distinct_picture(1).point(lambda v: min(255, v + 4)).save(
                puzzlefile.picture_path(m, 9), "JPEG"), "data.txt:10: its picture looks the same as line 2's"),
            ("same source twice", data(lambda d: d.replace(b"src 5/", b"src 4/", 1)),
             "data.txt:6: the same source as line 5"),
            ("one category over a quarter", data(lambda d: d.replace("/Budowle/".encode(), "/Kosmos/".encode())),
             "category 'Kosmos' holds 6 of 13 puzzles, more than a quarter"),
        ]
        for name, breaking, message in cases:
            with self.subTest(name):
                shutil.rmtree(self.media)
                os.makedirs(self.media)
                make_media(self.media)
                breaking(self.media)
                r = run("check-content", self.media)
                self.assertEqual(r.returncode, 1, r.stdout)
                self.assertIn(message, r.stdout)


class AnswersJudgedByTheGame(TempMedia):
    def test_further_answers_after_bars_pass(self):
        self.set_data(self.data().replace(b"/kot/", "/kot|koty|kot na płocie|kocur/".encode()))
        r = run("check-content", self.media)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_an_answer_the_game_refuses_is_named(self):
        # A stand-in for the game that refuses "koty" and cannot read line 4.
        fake = os.path.join(self.tmp, "fake-odslona")
        write(fake, "#!/bin/sh\n[ \"$4\" = 3 ] && { echo 'odslona: broken' >&2; exit 2; }\n"
                    "[ \"$5\" = koty ] && exit 1\nexit 0\n", "w")
        os.chmod(fake, 0o755)
        self.set_data(self.data().replace(b"/kot/", b"/kot|koty/", 1))
        r = subprocess.run([os.path.join(TOOLS, "check-content"), self.media], cwd=ROOT, capture_output=True,
                           text=True, env=dict(os.environ, ODSLONA_BIN=fake))
        self.assertEqual(r.returncode, 1)
        self.assertIn("data.txt:1: the game refuses the answer 'koty'", r.stdout)
        self.assertIn("data.txt:4: the game could not check the answer 'kot': odslona: broken", r.stdout)
        self.assertEqual(r.stdout.count("refuses"), 1, r.stdout)


class AddWords(TempMedia):
    def write_list(self, *lines):
        path = os.path.join(self.tmp, "nowe_slowa.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        return path

    def test_round_trip_merges_new_words_without_duplicates(self):
        base = os.path.join(self.media, "bazaH.txt")
        before, _ = wordfile.read_words(base)
        r = run("add-words", self.write_list("gżegżółka", "lampa", "gżegżółka", "", "jabłko"), self.media)
        self.assertEqual(r.returncode, 0, r.stderr)
        after, rest = wordfile.read_words(base)
        self.assertEqual(after, before + ["gżegżółka", "jabłko"])
        # As the game loads it: one line, unscrambled, split at "q"; N words make N + 1 reads.
        reads = wordfile.unscramble(read(base).split(b"\n")[0]).split(b"q")
        self.assertEqual(len(reads), len(after) + 1)
        self.assertEqual(reads[-1], b"")
        self.assertEqual(run("check-content", self.media).returncode, 0)

    def test_a_bad_word_or_the_limit_writes_nothing(self):
        base = os.path.join(self.media, "bazaH.txt")
        stored = read(base)
        for name, lines, message in [("q", ["jabłko", "quiz"], "line 2 'quiz'"),
                                     ("short", ["ul"], "4 to 13 bytes"),
                                     ("blocklist", ["fiut"], "on the blocklist"),
                                     ("rare five letters", ["jabłko", "umiak"], "line 2 'umiak': five letters")]:
            with self.subTest(name):
                r = run("add-words", self.write_list(*lines), self.media)
                self.assertEqual(r.returncode, 1)
                self.assertIn(message, r.stderr)
        self.assertEqual(read(base), stored)
        full = ["".join(p) for p in itertools.islice(itertools.product("abcdefghij", repeat=5), wordfile.MAX_WORDS)]
        wordfile.write_words(base, full)
        r = run("add-words", self.write_list("jabłko"), self.media)
        self.assertEqual(r.returncode, 1)
        self.assertIn("limit of 8998", r.stderr)
        self.assertEqual(wordfile.read_words(base)[0], full)


class AddPuzzle(TempMedia):
    def test_picture_is_scaled_cropped_and_the_line_appended(self):
        pic = os.path.join(self.tmp, "wide.png")
        Image.new("RGB", (300, 100), (200, 30, 30)).save(pic)
        r = run("add-puzzle", pic, "--source", "my photo (CC0)", "--category", "Dom",
                "--hint", "Stoi w kuchni", "--password", "CZERWONY CZAJNIK",
                "--answer", "czerwony czajnik", "--answer2", "czajnik", "--media", self.media)
        self.assertEqual(r.returncode, 0, r.stderr)
        with Image.open(puzzlefile.picture_path(self.media, 13)) as im:
            self.assertEqual((im.format, im.size), ("JPEG", (560, 400)))
        data = self.data()
        self.assertFalse(data.endswith(b"\n"))
        self.assertEqual(data.split(b"\n")[13].decode("utf-8"),
                         "my photo (CC0)/Dom/Stoi w kuchni/CZERWONY CZAJNIK/czerwony czajnik/czajnik/")
        self.assertEqual(run("check-content", self.media).returncode, 0)

    def test_untypable_answer_or_slash_is_refused(self):
        pic = os.path.join(self.tmp, "p.png")
        Image.new("RGB", (50, 50)).save(pic)
        for answer, hint in [("Czajnik", "Stoi w kuchni"), ("czajnik", "Stoi w kuchni/domu"),
                             ("czajnik", "Czajniczek na gazie")]:
            with self.subTest(answer=answer, hint=hint):
                r = run("add-puzzle", pic, "--source", "s", "--category", "Dom", "--hint", hint,
                        "--password", "CZAJNIK", "--answer", answer, "--media", self.media)
                self.assertEqual(r.returncode, 1)
                self.assertFalse(os.path.exists(puzzlefile.picture_path(self.media, 13)))
        self.assertEqual(self.data().count(b"\n"), 12)


if __name__ == "__main__":
    unittest.main()
