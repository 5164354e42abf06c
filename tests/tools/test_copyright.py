#!/usr/bin/python3
"""debian/copyright against media/CREDITS: every licence a puzzle picture carries is named for
the pictures, and every licence named has its text. Run from the repository root."""
import os
import re
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def paragraphs(text):
    """The copyright file's paragraphs as dicts of field -> value (continuation lines kept)."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.split("\n"):
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


def licence_names(expression):
    return set(re.split(r"\s+(?:and|or)\s+", expression.split("\n")[0].strip()))


def credited_licence(text):
    """A CREDITS line's licence in the copyright file's short names."""
    text = text.strip()
    if text.startswith("public") or text == "no known copyright restrictions":
        return "public-domain"
    return {"CC0": "CC0-1.0"}.get(text, text)


class CopyrightTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(ROOT, "debian", "copyright"), encoding="utf-8") as f:
            self.paragraphs = paragraphs(f.read())
        with open(os.path.join(ROOT, "media", "CREDITS"), encoding="utf-8") as f:
            self.credits = f.read()

    def test_every_picture_licence_is_named_for_the_pictures(self):
        pictures = [p for p in self.paragraphs if "media/obrazki/*" in p.get("Files", "").split()]
        self.assertEqual(len(pictures), 1, "one paragraph for media/obrazki/*")
        named = licence_names(pictures[0]["License"])
        credited = {}
        for picture, licence in re.findall(r"^- (\d+\.jpg): .*; ([^;\n]+)$", self.credits, re.M):
            credited.setdefault(credited_licence(licence), picture)
        self.assertGreater(len(credited), 3, "CREDITS names the pictures' licences")
        missing = {name: picture for name, picture in credited.items() if name not in named}
        self.assertEqual(missing, {}, "licences in media/CREDITS (with a picture that has each) "
                                      "missing from debian/copyright's media/obrazki/* paragraph")

    def test_every_licence_named_has_its_text(self):
        texts = {p["License"].split("\n")[0]: p["License"] for p in self.paragraphs
                 if "License" in p and "Files" not in p}
        for p in self.paragraphs:
            if "Files" not in p:
                continue
            for name in licence_names(p["License"]):
                with self.subTest(files=p["Files"].split()[0], licence=name):
                    body = p["License"] if "\n" in p["License"] else texts.get(name, "")
                    self.assertGreater(len(body.split("\n")), 2, "no licence text")


if __name__ == "__main__":
    unittest.main()
