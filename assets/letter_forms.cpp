/*
 * Sets a name, given as key indices, as one joined word. JoinedLetters walks the keys once, asks
 * JoinsNext whether each letter connects forward, and folds lam followed by alif into one ligature
 * entry. Each form follows from whether the previous letter joined forward and whether this one
 * does. FormText then turns an entry into the UTF-8 the painter shapes.
 */
#include "assets/letter_forms.h"

#include "core/numerology.h"

namespace tt::assets {

namespace {

// These are key indices in Abjad order.
constexpr int Alif = 0;
constexpr int Lam = 11;
constexpr std::string_view Joiner = "\u200D";

} // namespace

// Alif, dal, waw, zay, ra and dhal never join forward. Any other key in 0..LetterTotal-1 does, and
// a key outside that range returns false.
bool JoinsNext(int k) {
    // alif, dal, waw, zay, ra, dhal
    constexpr int RightJoining[] = {0, 3, 5, 6, 19, 24};
    for (const int r : RightJoining)
        if (k == r)
            return false;
    return k >= 0 && k < LetterTotal;
}

std::vector<SetLetter> JoinedLetters(std::span<const int> keys) {
    std::vector<SetLetter> set;
    bool joinedFromBefore = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Example: keys {1, 11, 0}. Key 1 joins forward with nothing before it, so it is Initial.
        // Lam-alif is joined from before but joins nothing after, so it is Final, and i then skips
        // the alif.
        const bool lamAlif = keys[i] == Lam && i + 1 < keys.size() && keys[i + 1] == Alif;
        // The ligature ends as alif does: nothing joins it from after.
        const bool joinsAfter = !lamAlif && i + 1 < keys.size() && JoinsNext(keys[i]);
        const LetterForm form = joinedFromBefore
                                    ? (joinsAfter ? LetterForm::Medial : LetterForm::Final)
                                    : (joinsAfter ? LetterForm::Initial : LetterForm::Isolated);
        set.push_back({keys[i], form, lamAlif});
        joinedFromBefore = joinsAfter;
        if (lamAlif)
            ++i;
    }
    return set;
}

std::string FormText(const SetLetter& letter) {
    std::string text;
    const bool afterJoiner = letter.form == LetterForm::Medial || letter.form == LetterForm::Final;
    const bool beforeJoiner =
        letter.form == LetterForm::Medial || letter.form == LetterForm::Initial;
    if (afterJoiner)
        text += Joiner;
    // For the ligature, lam's letter is followed by alif's, and the joiners go outside the pair.
    text += Letters()[static_cast<std::size_t>(letter.key)].arabic;
    if (letter.lamAlif)
        text += Letters()[Alif].arabic;
    if (beforeJoiner)
        text += Joiner;
    return text;
}

} // namespace tt::assets
