"""Readers for the lexical data the word list is built from (Debian's and npm's packages)."""
import gzip
import re
from collections import defaultdict

HUNSPELL_DIC = "/usr/share/hunspell/pl_PL.dic"
HUNSPELL_AFF = "/usr/share/hunspell/pl_PL.aff"
FREEDICT = "/usr/share/dictd/freedict-pol-eng.dict.dz"
# The other Polish-X FreeDict dictionaries (WikDict): a noun found in many is a common one.
FREEDICT_OTHERS = ["/usr/share/dictd/freedict-pol-%s.dict.dz" % lang for lang in
                   ("deu", "fin", "fra", "ita", "nld", "por", "rus", "spa", "swe")]
# The curated English-Polish dictionary: its Polish translations of English nouns.
FREEDICT_ENG_POL = "/usr/share/dictd/freedict-eng-pol.dict.dz"
HUNSPELL_ENCODING = "iso-8859-2"
# English word lists (wamerican, wbritish): an English word few Polish dictionaries know is
# a loan from film subtitles, not a Polish noun.
ENGLISH_LISTS = ["/usr/share/dict/american-english", "/usr/share/dict/british-english"]


def read_hunspell_dic(path=HUNSPELL_DIC):
    """Entry -> set of affix flags (one letter each in this dictionary)."""
    entries = defaultdict(set)
    with open(path, encoding=HUNSPELL_ENCODING) as f:
        next(f)  # the first line is the entry count
        for line in f:
            line = line.strip()
            if line:
                word, _, flags = line.partition("/")
                entries[word].update(flags)
    return entries


def read_hunspell_suffixes(path=HUNSPELL_AFF):
    """Suffix rules as (flag, strip, add, condition regex), grouped by the added text."""
    rules = defaultdict(list)
    with open(path, encoding=HUNSPELL_ENCODING) as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 5 and parts[0] == "SFX":
                flag, strip, add, cond = parts[1], parts[2], parts[3], parts[4]
                strip = "" if strip == "0" else strip
                add = "" if add == "0" else add.split("/")[0]
                rules[add].append((flag, strip, re.compile("(?:" + cond + ")$")))
    return rules


def bases_of(form, dic, suffixes):
    """Every (entry, flag) whose suffix rule makes `form` from a different entry."""
    found = set()
    for k in range(len(form) + 1):
        add = form[len(form) - k:] if k else ""
        for flag, strip, cond in suffixes.get(add, ()):
            base = form[:len(form) - k] + strip
            if base != form and base in dic and flag in dic[base] and cond.search(base):
                found.add((base, flag))
    return found


HEADWORD_RE = re.compile(r"^(\S[^/<]*?) (?:/[^/]*/ )*<(\w+)>$")
LEADING_LABELS_RE = re.compile(r"^(?:\([^)]*\)\s*)+")
LABEL_RE = re.compile(r"\(([^)]*)\)")


def read_freedict(path=FREEDICT):
    """Headword -> (parts of speech, labels of its first sense, labels of all its senses).

    An entry is its headword line, a line of translations, then the Polish definition,
    which may start with labels such as "(zoologia, zoologiczny)"."""
    pos = defaultdict(set)
    first = defaultdict(set)
    every = defaultdict(set)
    current, line_no = None, 0
    with gzip.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            m = HEADWORD_RE.match(line)
            if m:
                current, line_no = m.group(1), 0
                pos[current].add(m.group(2))
                continue
            if current is None:
                continue
            line_no += 1
            lead = LEADING_LABELS_RE.match(line.strip())
            labels = set()
            for group in LABEL_RE.findall(lead.group(0) if lead else ""):
                labels.update(x.strip() for x in group.split(","))
            every[current] |= labels
            if line_no == 2:
                first[current] |= labels
    return pos, first, every


ROMAN_PART_RE = re.compile(r"^[IVX]+\.\s+<(\w+)>\s*(.*)")
POLISH_WORD_RE = re.compile("^[a-ząćęłńóśźż]+$")


def read_eng_pol_nouns(path=FREEDICT_ENG_POL):
    """Single Polish words given as translations of the English nouns (<N>) of eng-pol."""
    found = set()
    noun = False
    with gzip.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            part = ROMAN_PART_RE.match(line)
            if part:
                noun, line = part.group(1) == "N", part.group(2)
            elif line and not line[0].isspace():
                noun = "<N>" in line
                continue
            if noun:
                line = re.sub(r"^\s*\d+\.\s*", "", line)
                found.update(t.strip() for t in re.split(r"[,;]", line)
                             if POLISH_WORD_RE.match(t.strip()))
    return found


def read_frequency_list(path):
    """Word -> rank (0 is the most frequent), from a list with one word a line."""
    ranks = {}
    with open(path, encoding="utf-8") as f:
        for i, line in enumerate(f):
            w = line.strip()
            if w and w not in ranks:
                ranks[w] = i
    return ranks


def read_english_words(paths=ENGLISH_LISTS):
    """Lower-case ASCII words of the English word lists."""
    found = set()
    for path in paths:
        with open(path, encoding="utf-8") as f:
            found.update(w.lower() for w in (line.strip() for line in f) if w.isascii() and w.isalpha())
    return found
