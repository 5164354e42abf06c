"""The word database file media/bazaH.txt: its scrambling, its separator and the rules for a word."""
import re

OFFSET = 7            # every stored byte is the plain byte + 7, modulo 256
SEPARATOR = b"q"      # each word is followed by a "q"
SLOTS = 9000          # the game's table: slot 0 empty, the last read is the empty remainder
MAX_WORDS = SLOTS - 2
MIN_BYTES, MAX_BYTES = 4, 13
POLISH = "ąćęłńóśźż"
LETTERS = "abcdefghijklmnopqrstuvwxyz" + POLISH
WORD_RE = re.compile("^[a-pr-z" + POLISH + "]+$")


def scramble(plain: bytes) -> bytes:
    return bytes((b + OFFSET) % 256 for b in plain)


def unscramble(stored: bytes) -> bytes:
    return bytes((b - OFFSET) % 256 for b in stored)


def encode(words) -> bytes:
    return scramble(b"".join(w.encode("utf-8") + SEPARATOR for w in words))


def first_line(stored: bytes) -> bytes:
    """The game reads only up to the first newline."""
    return stored.split(b"\n", 1)[0]


def decode(stored: bytes):
    """Words as the game's loader sees them, the empty remainder after the last "q" dropped."""
    plain = unscramble(first_line(stored))
    parts = plain.split(SEPARATOR)
    return [p.decode("utf-8", errors="replace") for p in parts[:-1]], parts[-1]


def letter_count(word: str) -> int:
    return len(word)


def word_fault(word: str):
    """Why a word cannot be in the database, or None when it can."""
    if not WORD_RE.match(word):
        return "only the letters a-z ą ć ę ł ń ó ś ź ż without q"
    n = len(word.encode("utf-8"))
    if n < MIN_BYTES or n > MAX_BYTES:
        return "4 to 13 bytes"
    return None


def read_words(path):
    with open(path, "rb") as f:
        return decode(f.read())


def write_words(path, words):
    if len(words) > MAX_WORDS:
        raise ValueError("at most %d words" % MAX_WORDS)
    with open(path, "wb") as f:
        f.write(encode(words))
