// What each Name of the table means, for the reader who recites it: its
// transliteration and a short meaning in Urdu and in English, after the
// established commentaries on the Names (al-Ghazali's al-Maqsad al-Asna and
// the common Urdu renderings). Each text is short enough for a tooltip.
// A Name that is not among the well-known ninety-nine, or is no Name of
// Allah at all, says so; a Name said together with its pair names the pair.
// Texts are UTF-8; the Urdu is written in Urdu letters (ی ک ہ).
#pragma once

#include <string_view>

namespace tt::assets {

struct NameMeaning {
    std::string_view transliteration; // e.g. "ar-Raḥmān"
    std::string_view urdu;            // short Urdu meaning
    std::string_view english;         // short English meaning
};

// Name n (1..146); all fields empty for any other number.
NameMeaning MeaningOf(int n);

} // namespace tt::assets
