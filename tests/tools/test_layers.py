#!/usr/bin/python3
"""Includes point down: a folder of src/ includes only its own headers and those of folders below it."""
import os
import re
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ORDER = ["core", "content", "board", "ui", "turn", "final", "shell"]


class Layers(unittest.TestCase):
    def test_includes_point_down(self):
        wrong = []
        for folder in ORDER:
            for name in sorted(os.listdir(os.path.join(ROOT, "src", folder))):
                with open(os.path.join(ROOT, "src", folder, name), encoding="utf-8") as f:
                    for n, line in enumerate(f, 1):
                        m = re.match(r'\s*#\s*include\s+"(\w+)/', line)
                        if m and (m.group(1) not in ORDER or ORDER.index(m.group(1)) > ORDER.index(folder)):
                            wrong.append(f"src/{folder}/{name}:{n}: {line.strip()}")
        self.assertEqual(wrong, [])


if __name__ == "__main__":
    unittest.main()
