#include "assets/copied_names.h"

#include "assets/name_meanings.h"
#include "assets/vowelled_names.h"

#include <algorithm>
#include <vector>

namespace tt::assets {

namespace {

std::u32string decoded(std::string_view utf8) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text += c;
        i += static_cast<std::size_t>(length);
    }
    return text;
}

std::string encoded(std::u32string_view text) {
    std::string utf8;
    for (const char32_t c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// Unicode's combining classes of the marks the Names carry; 0 for letters.
int combiningClass(char32_t c) {
    if (c >= 0x064B && c <= 0x0652)
        return 27 + static_cast<int>(c - 0x064B); // tanwin, vowels, shadda, sukun
    switch (c) {
    case 0x0670: // dagger alif
        return 35;
    case 0x0655: // hamza below
    case 0x0656:
        return 220;
    case 0x0653: // madda
    case 0x0654: // hamza above
    case 0x0657: // inverted damma
        return 230;
    default:
        return 0;
    }
}

// The letter a seat and a mark make together, or 0 where they make none.
char32_t composed(char32_t seat, char32_t mark) {
    struct Pair {
        char32_t seat, mark, letter;
    };
    constexpr Pair Pairs[] = {
        {0x0627, 0x0653, 0x0622}, {0x0627, 0x0654, 0x0623}, {0x0627, 0x0655, 0x0625},
        {0x0648, 0x0654, 0x0624}, {0x064A, 0x0654, 0x0626}, {0x06CC, 0x0654, 0x0626},
        {0x0649, 0x0654, 0x0626}, // the dotless tooth some faces need for ئ
    };
    for (const Pair& p : Pairs)
        if (p.seat == seat && p.mark == mark)
            return p.letter;
    return 0;
}

// One letter and the marks after it: the marks in canonical order, and each
// mark that joins the letter (no mark of its class or higher left between)
// taken into it.
void appendCluster(std::u32string& out, char32_t letter, std::vector<char32_t> marks) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](char32_t a, char32_t b) { return combiningClass(a) < combiningClass(b); });
    std::u32string kept;
    int highestKept = 0;
    for (const char32_t mark : marks) {
        const char32_t joined = composed(letter, mark);
        if (joined && highestKept < combiningClass(mark)) {
            letter = joined;
            continue;
        }
        kept += mark;
        highestKept = std::max(highestKept, combiningClass(mark));
    }
    out += letter;
    out += kept;
}

} // namespace

std::string SearchableName(int n) {
    const std::u32string text = decoded(VowelledName(n));
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t letter = text[i++];
        std::vector<char32_t> marks;
        while (i < text.size() && combiningClass(text[i]) != 0)
            marks.push_back(text[i++]);
        appendCluster(out, letter, std::move(marks));
    }
    return encoded(out);
}

namespace {

// " رَحْمٰنُ ar-Raḥmān": the Name as written, then how it is said.
std::string copiedName(int n) {
    if (n < 1 || n > NameTotal)
        return {};
    return " " + SearchableName(n) + " " + std::string(MeaningOf(n).transliteration);
}

} // namespace

std::string CopiedNames(std::string_view value, std::span<const Match> rows) {
    std::string text(value);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Pasted into a chat that runs left to right, a row still reads as on
        // the page: right to left, its number first at the right, and the
        // number "(1" itself left to right.
        text += "\n" + std::string(RightToLeftRow) + std::string(LeftToRightNumber) + "(" +
                std::to_string(r + 1) + std::string(EndOfIsolate);
        text += copiedName(rows[r].first);
        if (rows[r].second != 0)
            text += copiedName(rows[r].second);
        text += EndOfIsolate;
    }
    return text;
}

} // namespace tt::assets
