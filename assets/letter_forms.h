// How the letters of a composed name join when it is set as one word, as the
// kept page writes it in the Names' face: each letter takes the form its
// neighbours give it, and lam before alif is written as one ligature. The
// painter draws every form at build time, so the program needs no font for
// it. Plain C++.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tt::assets {

enum class LetterForm : std::uint8_t { Isolated, Initial, Medial, Final };
inline constexpr int LetterFormCount = 4;

// One letter as set: a key's letter in a form, or lam and alif as one.
struct SetLetter {
    int key = 0; // 0..27; lam for the ligature
    LetterForm form = LetterForm::Isolated;
    bool lamAlif = false;
    friend bool operator==(const SetLetter&, const SetLetter&) = default;
};

// Whether the letter of key k joins the letter after it; alif, dal, dhal,
// ra, zay and waw join only the letter before them.
bool JoinsNext(int k);

// The letters of keys, in reading order, each in the form it takes.
std::vector<SetLetter> JoinedLetters(std::span<const int> keys);

// What the painter shapes for a set letter, UTF-8: the letter with a
// zero-width joiner on each side it joins.
std::string FormText(const SetLetter& letter);

// Where the painter keeps the outlines of the Names and of these letters,
// for paper, and the version of their layout.
inline constexpr std::string_view PrintOutlinesResource = ":/print/outlines.dat";
inline constexpr std::uint32_t PrintOutlinesFormat = 2;
// The pixel size the Names' Urdu meanings are lettered at among them.
inline constexpr double UrduMeaningSize = 12;

} // namespace tt::assets
