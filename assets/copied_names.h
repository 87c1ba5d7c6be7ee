// The text the results window copies for a document: the value on the first
// line, then one line per row, "(1 " and the row's Names as their pictures
// write them, each followed by its transliteration ("رَحْمٰنُ ar-Raḥmān"), a
// pair's two Names in reading order; each row isolated as right-to-left text.
// Plain C++.
#pragma once

#include "core/numerology.h"

#include <span>
#include <string>
#include <string_view>

namespace tt::assets {

// Name n (1..146) as other programs search for it, UTF-8: its vowelled
// spelling in Unicode's composed form (NFC: ؤ, أ, إ, آ for hamza or madda on
// their seats, marks in canonical order), and ئ where a yeh carries hamza,
// as the picture draws it. Empty for any other number.
std::string SearchableName(int n);

// Unicode's isolates, which keep a row right to left in any paragraph.
inline constexpr std::string_view RightToLeftRow = "\u2067";
inline constexpr std::string_view LeftToRightNumber = "\u2066";
inline constexpr std::string_view EndOfIsolate = "\u2069";

// The whole copied text; a row's second Name is written where it has one.
// A number without a Name adds nothing to its row.
std::string CopiedNames(std::string_view value, std::span<const Match> rows);

} // namespace tt::assets
