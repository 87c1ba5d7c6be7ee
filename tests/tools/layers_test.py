#!/usr/bin/env python3
"""The rooms of the source tree and the direction of their includes: the
numerology core knows nothing else, the designs and texts know only the core,
the platform layer nothing of the windows, and the painter nothing of the
platform or the windows. An include that points up a layer fails here."""
import os
import re
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# Each room and the rooms its sources may include from (itself included).
ALLOWED = {
    "core": {"core"},
    "assets": {"core", "assets"},
    "platform": {"core", "assets", "platform"},
    "forms": {"core", "assets", "platform", "forms"},
    "tools": {"core", "assets", "tools"},
}
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.MULTILINE)


def includes_of(path):
    with open(path, encoding="utf-8") as f:
        return PROJECT_INCLUDE.findall(f.read())


def violations(root):
    found = []
    for room, allowed in ALLOWED.items():
        for folder, _, files in os.walk(os.path.join(root, room)):
            for name in files:
                if not name.endswith((".cpp", ".h", ".inc")):
                    continue
                path = os.path.join(folder, name)
                for target in includes_of(path):
                    if target in ALLOWED and target not in allowed:
                        found.append(f"{os.path.relpath(path, root)} includes {target}/")
    return found


class Layers(unittest.TestCase):
    def test_no_include_points_up_a_layer(self):
        self.assertEqual(violations(ROOT), [])

    def test_an_include_up_a_layer_is_caught(self):
        import tempfile
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "core"))
            with open(os.path.join(root, "core", "bad.cpp"), "w", encoding="utf-8") as f:
                f.write('#include "core/numerology.h"\n#include "platform/units.h"\n')
            self.assertEqual(violations(root), ["core/bad.cpp includes platform/"])


if __name__ == "__main__":
    sys.exit(unittest.main())
