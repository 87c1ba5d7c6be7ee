#!/usr/bin/env python3
"""Writes the verses that the booklet quotes, whole and letter for letter, from
the quran.json of the npm package quran-json, to the fixture that the picture
tests compare the booklet with; the tests themselves need no network.

    npm install --prefix /tmp/qj quran-json@3.1.2
    tools/quran_verses.py /tmp/qj/node_modules/quran-json/dist/quran.json

Each booklet quotation has its sura and verse in a comment on the line above
it ("# 3:1-2", "# 2:255 (first part, its first 19 words)"); every verse named
so is written, one a line, as "sura:verse<TAB>text", in the Quran's order.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
BOOKLET = ROOT / "assets" / "booklet"
FIXTURE = ROOT / "tests" / "painter" / "quran_verses.txt"
REFERENCE = re.compile(r"^#\s*(\d+):(\d+)(?:-(\d+))?(?:\s|$)")


def quoted_verses():
    verses = set()
    for text in sorted(BOOKLET.glob("section*.txt")):
        for line in text.read_text(encoding="utf-8").splitlines():
            found = REFERENCE.match(line)
            if found:
                sura, first = int(found[1]), int(found[2])
                last = int(found[3] or first)
                verses.update((sura, v) for v in range(first, last + 1))
    return sorted(verses)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    suras = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    lines = ["# The Uthmani text of the verses the booklet quotes, from quran-json 3.1.2",
             "# (CC BY-SA 4.0, credited in assets/README.md); written by",
             "# tools/quran_verses.py, never edited by hand."]
    for sura, verse in quoted_verses():
        lines.append(f"{sura}:{verse}\t{suras[sura - 1]['verses'][verse - 1]['text']}")
    FIXTURE.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
