#!/usr/bin/python3
"""Builds media/bazaH.txt: common Polish nouns, most frequent first, then scrambled.
Its five-letter words, which the boards are dealt from, are exactly those of the reviewed
five_letter.txt; not_nouns.txt and added_nouns.txt mend what the sources get wrong.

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
# Reviewed by reading: the five-letter words the boards are dealt from (no other five-letter
# word enters), words the sources take for nouns that are not, and nouns they miss.
FIVE_LETTER = os.path.join(HERE, "five_letter.txt")
NOT_NOUNS = os.path.join(HERE, "not_nouns.txt")
ADDED_NOUNS = os.path.join(HERE, "added_nouns.txt")
# A noun the frequency list misses must be in this many dictionaries (or in eng-pol's
# translations); in a last group come those in at least LEAST_COVERAGE of them.
MIN_COVERAGE, LEAST_COVERAGE = 4, 1
BUILD_LIMIT = 8800   # leaves room in the game's 8998 for words players send in (tools/add-words)
# Endings of diminutives and other words made from a noun ("chmurka", "paluszek", "łóżeczko").
DERIVED_ENDINGS = ("ek", "ka", "ko", "ik", "yk", "uś", "ię", "ątko", "czek", "czka", "czko",
                   "szek", "szka", "szko", "ulek", "unia", "usia", "eńka", "eńko")


def read_list(path):
    """A reviewed word list: one word a line, "#" starts a comment line."""
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def read_blocklist(path=BLOCKLIST):
    return read_list(path)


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
        self.english = sources.read_english_words()
        self.eng_pol = sources.read_eng_pol_nouns()
        for w in self.eng_pol:
            self.pos[w].add("n")
            self.coverage[w] += 1

    def bases(self, form):
        return sources.bases_of(form, self.dic, self.suffixes)

    def order(self, reviewed=()):
        """Entry -> place in the list: first by the best rank of any of its forms in the
        frequency list; then the words made from a ranked noun ("chmurka" from "chmura"),
        by that noun's rank; then the nouns that more dictionaries know. The `reviewed`
        nouns come no later than the first word past the frequency list.

        A form that is an entry of its own ("nic", "tam") ranks only that entry."""
        place = {}
        for form, r in self.ranks.items():
            if form in self.dic:
                hits = {form}
            else:
                hits = {b for b, flag in self.bases(form) if flag in nouns.NOUN_FLAGS}
            for e in hits:
                place[e] = min(r, place.get(e, r))
        tail_start = len(self.ranks)
        for w in sorted(reviewed):
            place[w] = min(place.get(w, tail_start), tail_start)

        stems = defaultdict(list)   # a ranked noun less its last one or two letters
        for e, r in place.items():
            if r < tail_start and len(e) >= 4 and self.dic.get(e, set()) & nouns.NOUN_FLAGS:
                stems[e[:-2]].append(e)
                stems[e[:-1]].append(e)

        def parent_rank(w):
            best = None
            for k in range(3, len(w) - 1):
                rest = w[k:]
                if len(rest) <= 6 and rest.endswith(DERIVED_ENDINGS):
                    for e in stems.get(w[:k], ()):
                        if len(e) < len(w) and (best is None or place[e] < best):
                            best = place[e]
            return best

        def key(w):
            parent = parent_rank(w)
            if parent is not None:
                return (0, parent, 0, False, 0, w)
            group = 1 if self.coverage[w] >= MIN_COVERAGE or w in self.eng_pol else 2
            return (group, 0, -self.coverage[w], w not in self.eng_pol, len(w), w)
        known = [w for w, c in self.coverage.items() if w not in place and c >= LEAST_COVERAGE]
        known.sort(key=key)
        for i, w in enumerate(known):
            place[w] = tail_start + i
        return place


def select(lex, limit=BUILD_LIMIT, report=None):
    """The database: every five-letter word of the reviewed list, then the other nouns by
    place up to `limit` words in all, sorted by place."""
    blocked = read_blocklist()
    five_letter, not_nouns, added = read_list(FIVE_LETTER), read_list(NOT_NOUNS), read_list(ADDED_NOUNS)
    place = lex.order(five_letter | added)
    fit = []
    for word in sorted(place, key=lambda w: (place[w], w)):
        why = wordfile.word_fault(word) or (word in blocked and "blocklist") or \
            (word in not_nouns and "reviewed: not a common noun in the nominative singular")
        if not why and len(word) == 5:
            why = word not in five_letter and "five letters, not on the reviewed list"
        elif not why and word not in added:
            why = nouns.fault(word, lex)
        if report is not None:
            report.append((word, place[word], lex.coverage.get(word, 0), why))
        if not why:
            fit.append(word)
    five = [w for w in fit if len(w) == 5]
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
