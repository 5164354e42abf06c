"""Reads a Debian machine-readable copyright file: who made a file and under what licence."""
import fnmatch


def read_stanzas(path):
    """The "Files:" stanzas in order, each a dict of field -> text (continuations joined)."""
    stanzas, current, key = [], {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip():
                if current:
                    stanzas.append(current)
                current, key = {}, None
            elif line[0] in " \t" and key:
                current[key] += "\n" + line.strip()
            elif ":" in line:
                key, _, value = line.partition(":")
                current[key] = value.strip()
    if current:
        stanzas.append(current)
    return [s for s in stanzas if "Files" in s]


def lookup(stanzas, path):
    """(copyright, licence, comment) of the last stanza whose patterns match path."""
    found = None
    for s in stanzas:
        for pattern in s["Files"].split():
            if fnmatch.fnmatchcase(path, pattern):
                found = s
    if not found:
        return None
    return (found.get("Copyright", "").replace("\n", "; "), found.get("License", "").split("\n")[0],
            found.get("Comment", "").replace("\n", " "))
