#!/usr/bin/env python3
"""Checks the vowelling of the Names against the Quran where they occur there.

Every Name that the Quran uses is listed below with verses where it stands.
The words themselves come from the Uthmani text of the npm package
quran-json (dist/quran.json):

    quran_names.py extract --quran <quran.json> --out <fixture.tsv>

finds each Name's word in its verse and writes it, with sura:verse, into a
small fixture kept in the repository, so that the check needs no network:

    quran_names.py check --fixture <fixture.tsv> --names <names_vowelled.inc>

reads each Name as the picture writes it and each Quran word as that text
writes it, both as a string of sounds, and fails on any Name whose sounds
differ from the Quran's. The article, a one-letter particle joined before
the word (wa, fa, bi, ka, la) and the case ending are left out of the
comparison: the pictures give every Name bare and in the vocative, the Quran
in the case its sentence needs.
"""
import argparse
import json
import re
import sys

# Name number -> verses (sura, verse) in which the Quran uses the Name's word;
# a third number picks the word when several words of the verse have the
# Name's letters (3:8 has the verb wahab before al-Wahhab).
# Names missing here do not occur in the Quran in the Names' form (Qabid,
# Mu'izz, Muhsi, Mubdi' and others are found there as verbs only, Hamid and
# Hakim as plurals), or occur only as a different word (hanan of 19:13 is not
# Hannan, il yasin of 37:130 is not Yasin, and 36:1 writes Ya Sin as two
# unvowelled letters).
OCCURRENCES = {
    1: [(112, 1), (59, 22)],
    2: [(1, 3), (55, 1)],
    3: [(1, 3), (2, 163)],
    4: [(59, 23)],
    5: [(59, 23)],
    6: [(59, 23)],
    7: [(59, 23)],
    8: [(59, 23)],
    9: [(59, 23)],
    10: [(59, 23)],
    11: [(59, 23)],
    12: [(59, 24)],
    13: [(59, 24)],
    14: [(59, 24)],
    15: [(38, 66), (71, 10)],
    16: [(13, 16)],
    17: [(3, 8, 2), (38, 9)],
    18: [(51, 58)],
    19: [(34, 26)],
    20: [(34, 26)],
    22: [(5, 28)],
    23: [(3, 55)],
    27: [(2, 127)],
    28: [(42, 11)],
    29: [(2, 48)],
    30: [(6, 103)],
    31: [(6, 103)],
    32: [(4, 1), (5, 117)],
    33: [(11, 61)],
    34: [(2, 115)],
    35: [(6, 114)],
    36: [(85, 14)],
    37: [(2, 255)],
    38: [(85, 14)],
    39: [(64, 17)],
    40: [(2, 255)],
    41: [(13, 9)],
    42: [(11, 57)],
    43: [(4, 85)],
    44: [(4, 6), (33, 39)],
    46: [(27, 40), (82, 6)],
    47: [(11, 73), (85, 15)],
    49: [(4, 79)],
    50: [(20, 114), (22, 6)],
    51: [(11, 66)],
    52: [(3, 173)],
    53: [(51, 58)],
    54: [(42, 28)],
    55: [(42, 28)],
    59: [(30, 50), (41, 39)],
    61: [(2, 255)],
    62: [(2, 255)],
    65: [(13, 16)],
    66: [(112, 1)],
    67: [(112, 2)],
    68: [(6, 65)],
    69: [(54, 42), (54, 55)],
    72: [(57, 3)],
    73: [(57, 3)],
    74: [(57, 3)],
    75: [(57, 3)],
    76: [(13, 11)],
    77: [(13, 9)],
    78: [(52, 28)],
    79: [(2, 37)],
    82: [(4, 43), (22, 60)],
    83: [(2, 143)],
    84: [(55, 27)],
    85: [(55, 27)],
    86: [(1, 2)],
    88: [(3, 9)],
    89: [(35, 15)],
    92: [(24, 35)],
    94: [(22, 54), (13, 7)],
    95: [(2, 117)],
    96: [(16, 96)],
    97: [(2, 233)],
    98: [(11, 87)],
    100: [(42, 11)],
    101: [(29, 45)],
    102: [(52, 8)],
    103: [(25, 45)],
    104: [(13, 35)],
    106: [(2, 225)],
    109: [(2, 202)],
    110: [(112, 1)],
    112: [(12, 64)],
    115: [(39, 36)],
    118: [(59, 24)],
    119: [(14, 24)],
    120: [(19, 19)],
    121: [(24, 25)],
    123: [(2, 20)],
    124: [(17, 1)],
    125: [(17, 79)],
    126: [(54, 55)],
    127: [(13, 33)],
    128: [(2, 163)],
    130: [(4, 174)],
    131: [(55, 33)],
    132: [(59, 23)],
    134: [(85, 3)],
    135: [(1, 4)],
    136: [(54, 55)],
    138: [(6, 73)],
    139: [(74, 11)],
    146: [(37, 117)],
}

FATHA, DAMMA, KASRA = "\u064e", "\u064f", "\u0650"
SHADDA = "\u0651"
SUKUNS = {"\u0652", "\u06e1"}
DAGGER_ALIF = "\u0670"
HAMZA_MARKS = {"\u0654", "\u0655"}
MADDA = "\u0653"
SILENT_MARK = "\u06e0"  # the Quran's mark of a letter written but not read
SMALL_LONG = {"\u06e5": "u", "\u06e6": "i"}  # small waw and small yeh
# Tanwin in the Quran's text: the usual signs and the "open" ones its font
# encodes on the inverted damma, subscript alif and fatha with two dots.
QURAN_TANWIN = {"\u064b": "a", "\u064c": "u", "\u064d": "i",
                "\u0657": "a", "\u065e": "u", "\u0656": "i"}
NAME_TANWIN = {"\u064b": "a", "\u064c": "u", "\u064d": "i"}
VOWELS = {FATHA: "a", DAMMA: "u", KASRA: "i"}
INVERTED_DAMMA = "\u0657"  # on the pictures: a long u the letters do not write

ALIFS = {"\u0627", "\u0671"}
HAMZA_LETTERS = {"\u0621", "\u0623", "\u0625", "\u0624", "\u0626", "\u0622"}
YEHS = {"\u064a", "\u0649", "\u06cc"}
LETTER_KEY = {"\u0643": "\u06a9", "\u06c1": "\u0647", "\u0629": "\u062a"}
for y in YEHS:
    LETTER_KEY[y] = "\u06cc"
IGNORED = set("\u0640\u06d6\u06d7\u06d8\u06d9\u06da\u06db\u06dc\u06de\u06e2\u06e9\u06ec\u06ed"
              + MADDA)


def is_mark(c):
    return ("\u064b" <= c <= "\u065f" or c == DAGGER_ALIF or "\u06d6" <= c <= "\u06ed"
            or c == "\u0640")


def letters(word):
    """The word as (letter, marks) pairs; marks before any letter are dropped."""
    out = []
    for c in word:
        if is_mark(c):
            if out:
                out[-1][1].append(c)
        else:
            out.append((c, []))
    return out


def skeleton(word):
    """The letters that tell words apart, whatever the spelling of alif, hamza
    and a final long vowel: used only to find a Name's word in its verse."""
    keep = []
    for c, marks in letters(word):
        if c in ALIFS or c in ("\u0621", "\u0623", "\u0625", "\u0622"):
            continue
        c = {"\u0624": "\u0648", "\u0626": "\u06cc"}.get(c, c)
        keep.append(LETTER_KEY.get(c, c))
    return "".join(keep).rstrip("\u06cc")


def starts_article(pairs):
    """Alif and lam, the lam silent before a sun letter or under a sukun."""
    if len(pairs) < 3 or pairs[0][0] not in ALIFS or pairs[1][0] != "\u0644":
        return False
    if any(m in HAMZA_MARKS for m in pairs[0][1]):
        return False
    lam = pairs[1][1]
    return any(m in SUKUNS for m in lam) or (not lam and SHADDA in pairs[2][1])


def strip_article(pairs):
    """Drops the article; a sun letter loses the shadda of the lam it took in."""
    rest = [(c, list(m)) for c, m in pairs[2:]]
    if not any(m in SUKUNS for m in pairs[1][1]) and SHADDA in rest[0][1]:
        rest[0][1].remove(SHADDA)
    return rest


def is_article_alif(pairs, i):
    """A bare alif before a lam that carries no vowel is the article's,
    silent inside a phrase (ذُوالْجَلَالِ, وَالْإِکْرَامِ)."""
    return (i + 1 < len(pairs) and pairs[i + 1][0] == "\u0644"
            and not any(m in VOWELS for m in pairs[i + 1][1])
            and (any(m in SUKUNS for m in pairs[i + 1][1])
                 or (i + 2 < len(pairs) and SHADDA in pairs[i + 2][1])))


def sounds(pairs, quran):
    """The word as a list of sounds: consonants (doubled under shadda), short
    vowels a i u, long vowels A I U, and the case ending marked by a
    trailing "|" entry before it."""
    tanwin = QURAN_TANWIN if quran else NAME_TANWIN
    out = []

    def last_vowel():
        return out[-1] if out and out[-1] in ("a", "i", "u", "A", "I", "U") else None

    def lengthen(v):
        if out and out[-1] == v:
            out[-1] = v.upper()
        else:
            out.append(v.upper())

    for i, (c, marks) in enumerate(pairs):
        if SILENT_MARK in marks or c == "\u0671":
            continue
        hamza = c in HAMZA_LETTERS or any(m in HAMZA_MARKS for m in marks)
        vowel = next((VOWELS[m] for m in marks if m in VOWELS), None)
        ends = next((tanwin[m] for m in marks if m in tanwin), None)
        if c == "\u0622" or (hamza and MADDA in marks and not vowel):
            out += ["'", "A"]
            continue
        bare = not vowel and not ends and SHADDA not in marks and not hamza \
            and not any(m in SUKUNS for m in marks)
        if bare and c in ALIFS:
            if is_article_alif(pairs, i) or last_vowel() != "a":
                continue  # the article's alif, or the seat of a tanwin
            lengthen("a")
            continue
        if bare and c == "\u0648" and last_vowel() == "u":
            lengthen("u")
            continue
        if bare and c in YEHS and last_vowel() in ("i", "a"):
            lengthen(last_vowel())  # long i, or the alif maqsura's long a
            continue
        # An alif that carries a vowel is the seat of a hamza (اَحَدُ).
        hamza = hamza or (c in ALIFS and vowel is not None)
        out.append("'" if hamza else LETTER_KEY.get(c, c))
        if SHADDA in marks:
            out.append(out[-1])
        if ends:
            out += ["|", ends, "n"]
        elif vowel:
            out.append(vowel)
        if DAGGER_ALIF in marks or (not quran and INVERTED_DAMMA in marks):
            lengthen("a" if DAGGER_ALIF in marks else "u")
        for m in marks:
            if m in SMALL_LONG:
                lengthen(SMALL_LONG[m])
    return out


def stem(pairs, quran):
    """The sounds without the case ending: the last vowel or tanwin, and the
    long i of a Name ending in ی, which the Quran writes short or drops."""
    s = sounds(pairs, quran)
    if "|" in s:
        s = s[:s.index("|")]
    while s and s[-1] in ("a", "i", "u", "I"):
        s = s[:-1]
    return "".join(s)


def allah_in_quran(pairs):
    """The Quran's text writes the long a of the word Allah with no sign; the
    pictures write it with the dagger alif."""
    if [LETTER_KEY.get(c, c) for c, _ in pairs[-3:]] == ["\u0644", "\u0644", "\u0647"] \
            and len(pairs) >= 3 and SHADDA in pairs[-2][1] and DAGGER_ALIF not in pairs[-2][1]:
        pairs = pairs[:-2] + [(pairs[-2][0], pairs[-2][1] + [DAGGER_ALIF]), pairs[-1]]
    return pairs


def name_stem(name):
    pairs = letters(name)
    if starts_article(pairs):
        pairs = strip_article(pairs)
    return stem(pairs, quran=False)


def quran_variants_of(pairs):
    """The word, without the pronoun -ka joined after it (رَافِعُكَ) and without
    a particle joined before it, each with and without its article."""
    ends = [pairs]
    if len(pairs) > 3 and pairs[-1][0] == "\u0643" and FATHA in pairs[-1][1]:
        ends.append(pairs[:-1])
    forms = []
    for p in ends:
        forms.append(p)
        if len(p) > 2 and p[0][0] in "\u0648\u0641\u0628\u0643\u0644" \
                and any(m in VOWELS for m in p[0][1]):
            forms.append(p[1:])
        if len(p) > 2 and p[0][0] == "\u0644" and p[1][0] == "\u0644":
            forms.append([("\u0627", [])] + p[1:])  # lillah: li + (a)llah
    out = []
    for f in forms:
        out.append(f)
        if starts_article(f):
            out.append(strip_article(f))
    return out


def quran_stem(word, name):
    """The stem of the form of the Quran's word that spells the Name, or None
    when no form of it does."""
    target = skeleton("".join(c for c, _ in letters(name)))
    name_pairs = letters(name)
    if starts_article(name_pairs):
        target = skeleton("".join(c for c, _ in strip_article(name_pairs)))
    for form in quran_variants_of(allah_in_quran(letters(word))):
        if skeleton("".join(c for c, _ in form)) == target:
            # A shadda on the first letter joins it to the word before
            # (مُّجِيبٞ after a tanwin); the Name alone has none.
            first, marks = form[0]
            form = [(first, [m for m in marks if m != SHADDA])] + form[1:]
            return stem(form, quran=True)
    return None


def read_names(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return re.findall(r'^"([^"]+)",', text, re.M)


def find_word(verse_text, name, nth):
    """The nth word (or two words written as one Name) of the verse that
    spells the Name."""
    words = verse_text.split()
    candidates = words + [a + b for a, b in zip(words, words[1:])]
    spelling = [w for w in candidates if quran_stem(w, name) is not None]
    return spelling[nth - 1] if len(spelling) >= nth else None


def extract(args):
    with open(args.quran, encoding="utf-8") as f:
        quran = json.load(f)
    names = read_names(args.names)
    lines = []
    for number, refs in sorted(OCCURRENCES.items()):
        for sura, verse, *nth in refs:
            text = quran[sura - 1]["verses"][verse - 1]["text"]
            word = find_word(text, names[number - 1], nth[0] if nth else 1)
            if word is None:
                print(f"Name {number}: not found in {sura}:{verse}", file=sys.stderr)
                return 1
            lines.append(f"{number}\t{sura}:{verse}\t{word}")
    with open(args.out, "w", encoding="utf-8") as out:
        out.write("# Name\tsura:verse\tthe word as quran-json 3.1.2 writes it; made by\n"
                  "# tools/quran_names.py extract, never edited by hand.\n")
        out.write("\n".join(lines) + "\n")
    return 0


def read_fixture(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, ref, word = line.rstrip("\n").split("\t")
            rows.append((int(number), ref, word))
    return rows


def urdu_final_yeh(name, quran_stem_sounds):
    """Urdu writes an Arabic final hamza after kasra as a long ی (قاری for
    قارئ), and so do the Names باری and مبدی, as the Names table counts them:
    the Quran's final i' reads as the Name's long i, which the stem leaves
    out."""
    if quran_stem_sounds is None or not name.endswith("\u06CC"):
        return quran_stem_sounds
    return quran_stem_sounds[:-2] if quran_stem_sounds.endswith("i'") else quran_stem_sounds


def contradictions(names, rows):
    """One message for each listed occurrence whose vowelling the Name's
    picture contradicts, or whose word does not spell the Name at all."""
    found = []
    for number, ref, word in rows:
        name = names[number - 1]
        theirs = urdu_final_yeh(name, quran_stem(word, name))
        ours = name_stem(name)
        if theirs != ours:
            found.append(f"Name {number} {name} reads {ours}, the Quran at {ref} "
                         f"{word} reads {theirs}")
    return found


def check(args):
    names = read_names(args.names)
    rows = read_fixture(args.fixture)
    listed = {(n, f"{r[0]}:{r[1]}") for n, refs in OCCURRENCES.items() for r in refs}
    missing = listed - {(n, ref) for n, ref, _ in rows}
    for n, ref in sorted(missing):
        print(f"Name {n}: the fixture lacks its occurrence at {ref}")
    found = contradictions(names, rows)
    for message in found:
        print(message)
    if not missing and not found:
        print(f"{len(rows)} occurrences of {len(OCCURRENCES)} Names agree with the Quran")
    return 1 if missing or found else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    e = sub.add_parser("extract")
    e.add_argument("--quran", required=True)
    e.add_argument("--names", required=True)
    e.add_argument("--out", required=True)
    c = sub.add_parser("check")
    c.add_argument("--fixture", required=True)
    c.add_argument("--names", required=True)
    args = parser.parse_args()
    return extract(args) if args.command == "extract" else check(args)


if __name__ == "__main__":
    sys.exit(main())
