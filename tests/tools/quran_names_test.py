#!/usr/bin/env python3
"""The reading of Names and Quran words by tools/quran_names.py: what it
must accept as the same vowelling, and the faults it must catch."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import quran_names  # noqa: E402


def disagree(name, quran_word):
    return quran_names.contradictions([name], [(1, "test", quran_word)])


class SameVowelling(unittest.TestCase):
    # The Name as a picture writes it, and a Quran word that must read alike.
    CASES = [
        ("رَحِیمُ", "ٱلرَّحِيمِ"),            # article over a sun letter, genitive
        ("مُؤْمِنُ", "ٱلۡمُؤۡمِنُ"),           # combining hamza over the table's و
        ("بَارِیٔ" + "ُ", "ٱلۡبَارِئُ"),      # hamza on the Urdu ی
        ("بَارِی", "ٱلۡبَارِئُ"),              # Urdu's long ی for a final hamza
        ("خَالِقُ", "ٱلۡخَٰلِقُ"),             # dagger alif for the written alif
        ("رَحْمٰنُ", "ٱلرَّحۡمَٰنُ"),          # dagger alif on both sides
        ("مُجِیبُ", "مُّجِيبٞ"),               # shadda joining it to the word before, tanwin
        ("رَقِیبُ", "رَقِيبٗا"),               # open tanwin and its alif
        ("اَللّٰهُ", "لِلَّهِ"),               # Allah, written without its dagger alif
        ("هَادِی", "لَهَادِ"),                 # particle la, long i dropped
        ("رَافِعُ", "وَرَافِعُكَ"),              # particle wa and pronoun ka
        ("مُتَعَالِی", "ٱلۡمُتَعَالِ"),
        ("مُحْیِی", "لَمُحۡيِ"),
        ("رَؤٗفُ", "لَرَءُوفٞ"),               # inverted damma for the unwritten و
        ("آخِرُ", "وَٱلۡأٓخِرُ"),              # alif madda against alif with madda sign
        ("قَائِمُ", "قَا\u0653ئِمٌ"),      # madda sign over a long a
        ("ذُوالْجَلَالِ", "ذُوٱلۡجَلَٰلِ"),    # two words read as one Name
        ("وَالْإِکْرَامِ", "وَٱلۡإِكۡرَامِ"),
        ("أَحَدُ", "أَحَدٌ"),
        ("اَحَدُ", "أَحَدٌ"),                  # a vowelled alif is a hamza's seat
        ("عَفُوُّ", "عَفُوًّا"),
        ("هُوَ", "هُوَ"),
        ("کَرِیمُ", "ٱلۡكَرِيمِ"),             # Urdu ک against Arabic ك
    ]

    def test_readings_agree(self):
        for name, word in self.CASES:
            with self.subTest(name=name, word=word):
                self.assertEqual(disagree(name, word), [])


class Contradictions(unittest.TestCase):
    CASES = [
        ("مُومِنُ", "ٱلۡمُؤۡمِنُ"),            # no hamza: mumin
        ("مُوَخِّرُ", "مُؤَخِّرُ"),            # muwakhkhir
        ("بَارِ", "ٱلۡبَارِئُ"),               # no final hamza, no ی
        ("بَارُ", "ٱلۡبَارِئُ"),               # no final hamza, another vowel
        ("مُؤْمِی", "ٱلۡمُؤۡمِنُ"),            # the long ی rule is for a final hamza only
        ("رَؤُفُ", "لَرَءُوفٞ"),               # short u
        ("رَحَیمُ", "ٱلرَّحِيمِ"),             # wrong vowel
                ("جَبَارُ", "ٱلۡجَبَّارُ"),             # shadda missing
        ("عَلِیمُ", "ٱلۡعَظِيمُ"),             # another Name's word
        ("حَکْمُ", "حَكَمٗا"),                 # sukun for fatha
    ]

    def test_faults_are_caught(self):
        for name, word in self.CASES:
            with self.subTest(name=name, word=word):
                self.assertNotEqual(disagree(name, word), [])


class Fixture(unittest.TestCase):
    ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

    def test_every_listed_occurrence_is_in_the_fixture_and_agrees(self):
        names = quran_names.read_names(os.path.join(self.ROOT, "assets", "names_vowelled.inc"))
        rows = quran_names.read_fixture(os.path.join(self.ROOT, "tests", "tools",
                                                     "quran_names.tsv"))
        self.assertEqual(len(names), 146)
        listed = {(n, f"{r[0]}:{r[1]}")
                  for n, refs in quran_names.OCCURRENCES.items() for r in refs}
        self.assertEqual(listed, {(n, ref) for n, ref, _ in rows})
        self.assertEqual(quran_names.contradictions(names, rows), [])


if __name__ == "__main__":
    unittest.main()
