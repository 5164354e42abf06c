"""Tells a common noun in the nominative singular from everything else in the sources."""

# Affix flags of pl_PL.dic, grouped by what the entries that FreeDict tags carry:
# these decline as singular nouns...
NOUN_FLAGS = set("NTsMnQOAqVUmZzSDPpoRCtwLu")
# ...these make adjectives (X x Y y c, "nie-" b) and verbs (H E I i d k v B e j J G F h g)...
ADJECTIVE_FLAGS = set("XxYycb")
VERB_FLAGS = set("HEIidkvBejJGFhg")
# ...and these plural-only nouns (f l W r), not nominative singular. Adjectival nouns (K, a)
# count only beside a noun's flags ("wrona", "księżna").
OTHER_FLAGS = ADJECTIVE_FLAGS | VERB_FLAGS | set("flWr")

# A word whose first sense has one of these labels in half of its dictionaries or more
# is not for a family game.
UNFIT_LABELS = {"wulgarnie", "wulgaryzm", "wulgarny", "pogardliwie", "obraźliwie",
                "lekceważąco", "lekceważący", "rubasznie", "rubaszny", "eufemistycznie",
                "seksuologia", "seksuologiczny"}
WIDELY_KNOWN = 9   # a term in this many dictionaries is known beyond its field
# An English word is Polish only when this many dictionaries know it as a noun ("hotel",
# "sport"); below it is a loan from film subtitles ("team", "dance").
POLISH_TOO = 3
# A word that does not decline is a noun ("menu", "kiwi") only when this many know it;
# below it is a plural or another form ("kości", "czasy") or a loan.
INDECLINABLE_KNOWN = 5

# A word that no frequency list knows and whose first sense is one of these fields'
# is a term players would not try.
SPECIALIST_LABELS = {
    "biochemia", "chemia", "ekonomia", "farmakologia", "filozofia", "fizyka", "genetyka",
    "geologia", "informatyka", "językoznawstwo", "literaturoznawstwo", "logika",
    "matematyka", "mineralogia", "mitologia", "mitologiagrecka", "muzyka", "muzykologia", "paleontologia",
    "petrografia", "prawo", "prawoznawstwo", "systematyka", "przestarzałe", "dawniej",
    "książkowy", "regionalizm", "gwara",
}


def is_gerund(word, flag):
    """"pływanie", "życie": a verb's noun, made by a verb's rule."""
    return flag in VERB_FLAGS and word.endswith(("nie", "cie"))


def fault(word, lex):
    """Why `word` is not taken as a noun, or None when it is. `lex` is a build_words.Lexicon."""
    flags = lex.dic.get(word)
    if flags is None:
        return "not in hunspell-pl"
    if flags & OTHER_FLAGS:
        return "declines as an adjective, verb or plural"
    cover = lex.coverage.get(word, 0)
    if word in lex.english and cover < POLISH_TOO:
        return "an English word"
    if not flags and cover < INDECLINABLE_KNOWN:
        return "does not decline and few dictionaries know it"
    pos = lex.pos.get(word, set())
    if pos - {"n"}:
        return "FreeDict tags it as " + "/".join(sorted(pos - {"n"}))
    if not flags and "n" not in pos:
        return "indeclinable and not a FreeDict noun"
    if flags and not flags & NOUN_FLAGS:
        return "no noun declension"
    firsts = lex.first_labels.get(word, [])
    if firsts and 2 * sum(1 for labels in firsts if labels & UNFIT_LABELS) >= len(firsts):
        return "first sense labelled vulgar or offensive"
    if "n" not in pos:
        if word in lex.names or word.capitalize() in lex.dic:
            return "a name, not a FreeDict noun"
        if word not in lex.ranks:
            return "neither a FreeDict noun nor itself in a frequency list"
        for base, flag in lex.bases(word):
            if not is_gerund(word, flag):
                return "a form of " + base
    elif word not in lex.ranks and lex.coverage.get(word, 0) < WIDELY_KNOWN and \
            any(labels & SPECIALIST_LABELS for labels in firsts):
        return "a specialist's term"
    return None
