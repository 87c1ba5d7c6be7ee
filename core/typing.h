// Which letter key a typed or pasted character stands for. A name reaches the
// program from an Arabic or an Urdu keyboard, an input method or a message,
// so the same letter arrives in several forms; each form is counted as the key
// whose picture shows the letter. Plain C++: nothing here knows about windows.
#pragma once

#include "core/numerology.h"

#include <span>
#include <string_view>
#include <vector>

namespace tt {

struct TypedLetter {
    char32_t character;
    std::uint8_t keyIndex; // 0..27
};

// Every character that adds a letter, with the key it adds.
std::span<const TypedLetter> TypedLetters();

// The key index of a typed character, or NoLetter for a character that adds
// no letter: vowel marks, shadda, sukun, tanwin, the dagger alif, tatweel,
// joiners, spaces, punctuation and everything else.
std::int16_t KeyOfCharacter(char32_t c);

// The keys of a text's letters in reading order, other characters passed over.
std::vector<int> KeysOfText(std::u32string_view text);

} // namespace tt
