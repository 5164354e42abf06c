#!/usr/bin/python3
"""Builds media/bazaH.txt: common Polish nouns, most frequent first, then scrambled.

Usage: build_words.py COMMON_WORDS NAMES OUT [--list REPORT]
COMMON_WORDS is the frequency-ordered list of @zxcvbn-ts/language-pl (spoken Polish), one
word a line, NAMES its first- and last-name lists (to keep names out); REPORT gets every
word looked at, its place, in how many dictionaries it is a noun, and why it was left out.
"""
import os
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nouns      # noqa: E402
import sources    # noqa: E402
import wordfile   # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BLOCKLIST = os.path.join(HERE, "blocklist.txt")
# A noun the frequency list misses must be in this many dictionaries (or in eng-pol's
# translations); in a last group come those in at least LEAST_COVERAGE of them.
MIN_COVERAGE, LEAST_COVERAGE = 4, 1
BUILD_LIMIT = 8800   # leaves room in the game's 8998 for words players send in (tools/add-words)
FIVE_LETTER_TARGET = 1600   # the boards are dealt from five-letter words: keep this many first


def read_blocklist(path=BLOCKLIST):
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


class Lexicon:
    """Everything the sources say about Polish words."""

    def __init__(self, common_path, names_path):
        self.dic = sources.read_hunspell_dic()
        self.suffixes = sources.read_hunspell_suffixes()
        self.ranks = sources.read_frequency_list(common_path)
        self.names = set(sources.read_frequency_list(names_path))
        self.pos = defaultdict(set)       # parts of speech in any FreeDict dictionary
        self.coverage = defaultdict(int)  # in how many of them it is a noun
        self.first_labels = defaultdict(list)  # labels of its first sense, one set a dictionary
        for path in [sources.FREEDICT] + sources.FREEDICT_OTHERS:
            pos, first, _ = sources.read_freedict(path)
            for w, p in pos.items():
                self.pos[w] |= p
                self.coverage[w] += "n" in p
                self.first_labels[w].append(first.get(w, set()))
        self.eng_pol = sources.read_eng_pol_nouns()
        for w in self.eng_pol:
            self.pos[w].add("n")
            self.coverage[w] += 1

    def bases(self, form):
        return sources.bases_of(form, self.dic, self.suffixes)

    def order(self):
        """Entry -> place in the list: first by the best rank of any of its forms in the
        frequency list, then the nouns that more dictionaries know.

        A form that is an entry of its own ("nic", "tam") ranks only that entry."""
        place = {}
        for form, r in self.ranks.items():
            if form in self.dic:
                hits = {form}
            else:
                hits = {b for b, flag in self.bases(form) if flag in nouns.NOUN_FLAGS}
            for e in hits:
                place[e] = min(r, place.get(e, r))

        def group(w):
            return 0 if self.coverage[w] >= MIN_COVERAGE or w in self.eng_pol else 1
        known = [w for w, c in self.coverage.items() if w not in place and c >= LEAST_COVERAGE]
        known.sort(key=lambda w: (group(w), -self.coverage[w], w))
        for i, w in enumerate(known):
            place[w] = len(self.ranks) + i
        return place


def select(lex, limit=BUILD_LIMIT, report=None):
    blocked = read_blocklist()
    place = lex.order()
    fit = []
    for word in sorted(place, key=lambda w: (place[w], w)):
        why = wordfile.word_fault(word) or (word in blocked and "blocklist") or nouns.fault(word, lex)
        if report is not None:
            report.append((word, place[word], lex.coverage.get(word, 0), why))
        if not why:
            fit.append(word)
    five = [w for w in fit if len(w) == 5][:FIVE_LETTER_TARGET]
    rest = [w for w in fit if len(w) != 5][:max(0, limit - len(five))]
    return sorted(five + rest, key=lambda w: (place[w], w))


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    report = [] if "--list" in argv else None
    words = select(Lexicon(argv[1], argv[2]), report=report)
    wordfile.write_words(argv[3], words)
    if report is not None:
        with open(argv[argv.index("--list") + 1], "w", encoding="utf-8") as f:
            for word, place, cover, why in report:
                f.write("%s\t%d\t%d\t%s\n" % (word, place, cover, why or "TAKEN"))
    five = sum(1 for w in words if len(w) == 5)
    print("%s: %d words, %d of five letters" % (argv[3], len(words), five))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
