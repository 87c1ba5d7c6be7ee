#include "core/numerology.h"

#include <cmath>

namespace tt {

namespace {

// Ya and kaf are the Persian/Urdu forms, as the key pictures draw them. The
// seven Urdu letters outside the Abjad are counted as the key nearest them.
// clang-format off
constexpr std::array<Letter, LetterTotal> AbjadLetters{{
    {0, 1, "\u0627", "alif"},
    {1, 2, "\u0628", "ba", "\u067E", "pe"},
    {2, 3, "\u062C", "jim", "\u0686", "che"},
    {3, 4, "\u062F", "dal", "\u0688", "ddal"},
    {4, 5, "\u0647", "ha"},
    {5, 6, "\u0648", "waw"},
    {6, 7, "\u0632", "zay", "\u0698", "zhe"},
    {7, 8, "\u062D", "hha"},
    {8, 9, "\u0637", "tta"},
    {9, 10, "\u06CC", "ya"},
    {10, 11, "\u06A9", "kaf", "\u06AF", "gaf"},
    {11, 12, "\u0644", "lam"},
    {12, 13, "\u0645", "mim"},
    {13, 14, "\u0646", "nun"},
    {14, 15, "\u0633", "sin"},
    {15, 16, "\u0639", "ayn"},
    {16, 17, "\u0641", "fa"},
    {17, 18, "\u0635", "sad"},
    {18, 19, "\u0642", "qaf"},
    {19, 20, "\u0631", "ra", "\u0691", "rre"},
    {20, 21, "\u0634", "shin"},
    {21, 22, "\u062A", "ta", "\u0679", "tte"},
    {22, 23, "\u062B", "tha"},
    {23, 24, "\u062E", "kha"},
    {24, 25, "\u0630", "dhal"},
    {25, 26, "\u0636", "dad"},
    {26, 27, "\u0638", "zza"},
    {27, 28, "\u063A", "ghayn"},
}};
// clang-format on

bool IsKeyIndex(int k) {
    return k >= 0 && k < LetterTotal;
}
bool IsSlot(int s) {
    return s >= 0 && s < ComposedName::NameSlots;
}

} // namespace

std::span<const Letter, LetterTotal> Letters() {
    return AbjadLetters;
}

// Each run of nine letters is one decimal order (units, tens, hundreds); the
// ninth of a run is nine of that order, i.e. nine tenths of the next power.
std::int16_t FindNo(int num1) {
    const int r = num1 % 9;
    const int q = num1 / 9;
    const double power = std::pow(10.0, q);
    const double value = r == 0 ? power * 9.0 / 10.0 : power * r;
    return static_cast<std::int16_t>(std::lround(value));
}

bool ComposedName::AddChr(int k) {
    if (letterCount_ == NameSlots || !IsKeyIndex(k)) {
        return false;
    }
    slots_[letterCount_] = static_cast<std::int16_t>(k);
    nameValue_ = static_cast<std::int16_t>(nameValue_ + FindNo(k + 1));
    ++letterCount_;
    return true;
}

// The window only offers occupied slots; anything else is left alone so that a
// stray call cannot subtract the value of a letter that is not there.
void ComposedName::DeleteChr(int s) {
    const std::int16_t k = FindPic(s);
    if (k == NoLetter) {
        return;
    }
    nameValue_ = static_cast<std::int16_t>(nameValue_ - FindNo(k + 1));
    for (int i = s; i + 1 < NameSlots && slots_[i + 1] != NoLetter; ++i) {
        slots_[i] = slots_[i + 1];
    }
    --letterCount_;
    slots_[letterCount_] = NoLetter;
}

std::int16_t ComposedName::FindPic(int num1) const {
    return IsSlot(num1) ? slots_[num1] : NoLetter;
}

} // namespace tt
