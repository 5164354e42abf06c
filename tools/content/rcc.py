"""Reads Qt resource bundles (.rcc), the form GCompris ships its pictures in."""
import functools
import struct
import zlib

COMPRESSED, DIRECTORY, COMPRESSED_ZSTD = 1, 2, 4


@functools.lru_cache(maxsize=4)
def read_rcc(path):
    """Path inside the bundle -> file bytes, for every file of the bundle."""
    with open(path, "rb") as f:
        blob = f.read()
    if blob[:4] != b"qres":
        raise ValueError("%s: not a Qt resource bundle" % path)
    version, tree, data, names = struct.unpack(">IIII", blob[4:20])
    node_size = 14 if version == 1 else 22

    def name(offset):
        length = struct.unpack(">H", blob[names + offset:names + offset + 2])[0]
        start = names + offset + 6
        return blob[start:start + 2 * length].decode("utf-16-be")

    def content(offset, flags):
        size = struct.unpack(">I", blob[data + offset:data + offset + 4])[0]
        raw = blob[data + offset + 4:data + offset + 4 + size]
        if flags & COMPRESSED:
            return zlib.decompress(raw[4:])
        if flags & COMPRESSED_ZSTD:
            raise ValueError("%s: zstd-compressed entries are not supported" % path)
        return raw

    files = {}

    def walk(index, prefix):
        at = tree + index * node_size
        name_off, flags = struct.unpack(">IH", blob[at:at + 6])
        here = prefix + "/" + name(name_off) if index else ""
        if flags & DIRECTORY:
            count, first = struct.unpack(">II", blob[at + 6:at + 14])
            for child in range(first, first + count):
                walk(child, here)
        else:
            offset = struct.unpack(">I", blob[at + 10:at + 14])[0]
            files[here.lstrip("/")] = content(offset, flags)

    walk(0, "")
    return files


def read_file(path, inner):
    """One file of a bundle."""
    return read_rcc(path)[inner]
