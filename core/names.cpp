/*
 * Holds the Names' numbers, spellings and values, and searches them for a value. FindNames first
 * tries each Name alone, then each pair whose values add up to it. It writes each accepted match
 * as a short text into MatchList from slot 1 and counts them in MatchCount. Matches() and
 * ReadMatch parse those texts back into numbers, so they reflect only the latest FindNames call.
 * FirstOfName lets the search treat Names spelled alike as one Name.
 */
#include "core/numerology.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tt {

// Indexed by Name number, so slot 0 is unused and slots 1 to NameTotal hold each Name's value. A
// Name that repeats a spelling repeats its value too: 6 and 132 both hold 131.
const std::array<std::int16_t, NameTotal + 1> NameValueTable{
    0,                                                       // no Name has number 0
    66,   298, 258, 90,   170,  131, 136,  145,  94,   206,  // 1-10
    662,  731, 213, 336,  1281, 306, 14,   308,  489,  150,  // 11-20
    903,  72,  351, 1481, 117,  770, 180,  302,  104,  129,  // 21-30
    812,  312, 55,  137,  68,   20,  1020, 1286, 526,  110,  // 31-40
    232,  998, 550, 80,   73,   270, 57,   573,  319,  108,  // 41-50
    116,  66,  500, 46,   62,   148, 56,   124,  68,   490,  // 51-60
    18,   156, 14,  48,   19,   13,  134,  305,  744,  184,  // 61-70
    846,  37,  801, 1106, 62,   47,  551,  202,  409,  630,  // 71-80
    200,  156, 286, 801,  299,  202, 209,  114,  1060, 1100, // 81-90
    161,  256, 201, 20,   86,   113, 707,  514,  298,  302,  // 91-100
    223,  155, 74,  45,   391,  88,  109,  141,  340,  11,   // 101-110
    76,   989, 661, 161,  111,  97,  105,  78,   903,  37,   // 111-120
    102,  130, 314, 120,  98,   194, 141,  36,   730,  258,  // 121-130
    150,  131, 53,  310,  91,   100, 69,   141,  28,   53,   // 131-140
    1001, 65,  510, 160,  127,  562,                         // 141-146
};

namespace {

// Written as on the Name pictures, so the letters are the Persian/Urdu forms
// (ی, ک, ہ) wherever the calligraphy uses them.
constexpr std::array<DivineName, NameTotal> AllNames{{
    {1, "الله", "Allah"},
    {2, "رحمن", "Rahman"},
    {3, "رحیم", "Rahim"},
    {4, "ملک", "Malik"},
    {5, "قدوس", "Quddus"},
    {6, "سلام", "Salam"},
    {7, "مومن", "Mu'min"},
    {8, "مہیمن", "Muhaymin"},
    {9, "عزیز", "Aziz"},
    {10, "جبار", "Jabbar"},
    {11, "متکبر", "Mutakabbir"},
    {12, "خالق", "Khaliq"},
    {13, "باری", "Bari"},
    {14, "مصور", "Musawwir"},
    {15, "غفار", "Ghaffar"},
    {16, "قہار", "Qahhar"},
    {17, "وہاب", "Wahhab"},
    {18, "رزاق", "Razzaq"},
    {19, "فتاح", "Fattah"},
    {20, "علیم", "Alim"},
    {21, "قابض", "Qabid"},
    {22, "باسط", "Basit"},
    {23, "رافع", "Rafi'"},
    {24, "خافض", "Khafid"},
    {25, "معز", "Mu'izz"},
    {26, "مذل", "Mudhill"},
    {27, "سمیع", "Sami'"},
    {28, "بصیر", "Basir"},
    {29, "عدل", "Adl"},
    {30, "لطیف", "Latif"},
    {31, "خبیر", "Khabir"},
    {32, "رقیب", "Raqib"},
    {33, "مجیب", "Mujib"},
    {34, "واسع", "Wasi'"},
    {35, "حکم", "Hakam"},
    {36, "ودود", "Wadud"},
    {37, "عظیم", "Azim"},
    {38, "غفور", "Ghafur"},
    {39, "شکور", "Shakur"},
    {40, "علی", "Ali"},
    {41, "کبیر", "Kabir"},
    {42, "حفیظ", "Hafiz"},
    {43, "مقیت", "Muqit"},
    {44, "حسیب", "Hasib"},
    {45, "جلیل", "Jalil"},
    {46, "کریم", "Karim"},
    {47, "مجید", "Majid"},
    {48, "باعث", "Ba'ith"},
    {49, "شہید", "Shahid"},
    {50, "حق", "Haqq"},
    {51, "قوی", "Qawi"},
    {52, "وکیل", "Wakil"},
    {53, "متین", "Matin"},
    {54, "ولی", "Wali"},
    {55, "حمید", "Hamid"},
    {56, "محصی", "Muhsi"},
    {57, "مبدی", "Mubdi"},
    {58, "معید", "Mu'id"},
    {59, "محیی", "Muhyi"},
    {60, "ممیت", "Mumit"},
    {61, "حی", "Hayy"},
    {62, "قیوم", "Qayyum"},
    {63, "واجد", "Wajid"},
    {64, "ماجد", "Majid"},
    {65, "واحد", "Wahid"},
    {66, "احد", "Ahad"},
    {67, "صمد", "Samad"},
    {68, "قادر", "Qadir"},
    {69, "مقتدر", "Muqtadir"},
    {70, "مقدم", "Muqaddim"},
    {71, "موخر", "Mu'akhkhir"},
    {72, "اول", "Awwal"},
    {73, "آخر", "Akhir"},
    {74, "ظاہر", "Zahir"},
    {75, "باطن", "Batin"},
    {76, "والی", "Wali"},
    {77, "متعالی", "Muta'ali"},
    {78, "بر", "Barr"},
    {79, "تواب", "Tawwab"},
    {80, "منتقم", "Muntaqim"},
    {81, "منعم", "Mun'im"},
    {82, "عفو", "Afuw"},
    {83, "رؤف", "Ra'uf"},
    {84, "ذوالجلال", "Dhul-Jalal"},
    {85, "والاکرام", "Wal-Ikram"},
    {86, "رب", "Rabb"},
    {87, "مقسط", "Muqsit"},
    {88, "جامع", "Jami'"},
    {89, "غنی", "Ghani"},
    {90, "مغنی", "Mughni"},
    {91, "مانع", "Mani'"},
    {92, "نور", "Nur"},
    {93, "نافع", "Nafi'"},
    {94, "ہادی", "Hadi"},
    {95, "بدیع", "Badi'"},
    {96, "باقی", "Baqi"},
    {97, "وارث", "Warith"},
    {98, "رشید", "Rashid"},
    {99, "صبور", "Sabur"},
    {100, "بصیر", "Basir"},
    {101, "اکبر", "Akbar"},
    {102, "دافع", "Dafi'"},
    {103, "دلیل", "Dalil"},
    {104, "دائم", "Da'im"},
    {105, "شافی", "Shafi"},
    {106, "حلیم", "Halim"},
    {107, "حنان", "Hannan"},
    {108, "منان", "Mannan"},
    {109, "سریع", "Sari'"},
    {110, "ہو", "Huwa"},
    {111, "سبوح", "Subbuh"},
    {112, "حافظ", "Hafiz"},
    {113, "ستار", "Sattar"},
    {114, "مانع", "Mani'"},
    {115, "کافی", "Kafi"},
    {116, "وافی", "Wafi"},
    {117, "عادل", "Adil"},
    {118, "حکیم", "Hakim"},
    {119, "ثابت", "Thabit"},
    {120, "زکی", "Zaki"},
    {121, "مبین", "Mubin"},
    {122, "یسین", "Yasin"},
    {123, "قدیر", "Qadir"},
    {124, "سبحن", "Subhan"},
    {125, "محمود", "Mahmud"},
    {126, "صدق", "Sidq"},
    {127, "قائم", "Qa'im"},
    {128, "الہ", "Ilah"},
    {129, "مخفی", "Mukhfi"},
    {130, "برہان", "Burhan"},
    {131, "سلطان", "Sultan"},
    {132, "سلام", "Salam"},
    {133, "حامد", "Hamid"},
    {134, "شاہد", "Shahid"},
    {135, "مالک", "Malik"},
    {136, "ملیک", "Malik"},
    {137, "حاکم", "Hakim"},
    {138, "عالم", "Alim"},
    {139, "وحید", "Wahid"},
    {140, "حامد", "Hamid"},
    {141, "ضار", "Darr"},
    {142, "دیان", "Dayyān"},
    {143, "محتسب", "Muhtasib"},
    {144, "نقی", "Naqi"},
    {145, "معیز", "Mu'iz"},
    {146, "مستبین", "Mustabin"},
}};

// Left-aligned, space padded; the widest text ("145:146") still fits.
MatchEntry EntryText(int first, int second = 0) {
    MatchEntry e;
    // Padding first leaves the unwritten tail as spaces, which ReadNumber passes over when the
    // entry is read back.
    e.fill(' ');
    char* const end = e.data() + e.size();
    // On a number that does not fit, to_chars returns end, so the check below keeps the colon
    // inside the entry. EntryText(145, 146) gives "145:146" and EntryText(7) gives "7", each
    // followed by blanks.
    char* p = std::to_chars(e.data(), end, first).ptr;
    // A second of 0 means a single Name, written without a colon.
    if (second != 0 && p != end) {
        *p++ = ':';
        std::to_chars(p, end, second);
    }
    return e;
}

// The number at the start of a text, blanks passed over (0 when there is none).
int ReadNumber(std::string_view text) {
    int number = 0;
    for (char ch : text) {
        // Blanks are skipped wherever they stand, so leading spaces and the trailing padding are
        // ignored. Any other non-digit ends the number: "52    " reads 52, and "" reads 0.
        if (ch == ' ' || ch == '\t')
            continue;
        if (ch < '0' || ch > '9')
            break;
        number = number * 10 + (ch - '0');
    }
    return number;
}

} // namespace

Match ReadMatch(std::string_view entry) {
    // A colon marks a pair: "145:146" gives {145, 146, true}, and "7" gives {7, 0, false}.
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos)
        return {ReadNumber(entry), 0, false};
    return {ReadNumber(entry.substr(0, colon)), ReadNumber(entry.substr(colon + 1)), true};
}

std::vector<Match> NameSearch::Matches() const {
    std::vector<Match> matches;
    // MatchList is used from slot 1, so at most MatchListSize - 1 rows exist. The cap keeps a
    // larger MatchCount from reading past them.
    const int count = std::min<int>(MatchCount, MatchListSize - 1);
    for (int i = 1; i <= count; ++i)
        matches.push_back(ReadMatch(entry(i)));
    return matches;
}

std::span<const DivineName, NameTotal> Names() {
    return AllNames;
}

int FirstOfName(int n) {
    // Numbers outside 1..NameTotal come back unchanged, with no lookup.
    if (n < 1 || n > NameTotal)
        return n;
    const std::string_view letters = AllNames[static_cast<std::size_t>(n - 1)].arabic;
    // Only earlier Names are scanned, so the lowest number with the same Arabic spelling wins:
    // FirstOfName(132) is 6, and FirstOfName(6) is 6.
    for (int i = 1; i < n; ++i)
        if (AllNames[static_cast<std::size_t>(i - 1)].arabic == letters)
            return i;
    return n;
}

// The table holds four Names twice (سلام, بصیر, مانع, حامد), under two
// numbers each. A reader who recites the rows would read the same Name twice,
// or a Name paired with itself, so a match that only repeats an earlier row's
// Names is passed over and the next match takes its place.
SearchOutcome NameSearch::FindNames(std::int16_t value) {
    // Cleared before anything else, so even an empty name leaves no rows from an earlier search
    // readable through Matches().
    MatchCount = 0;
    if (value == 0) {
        return SearchOutcome::EmptyName;
    }
    std::vector<std::pair<int, int>> shown; // each row's Names, by their first numbers
    auto record = [&](int first, int second = 0) {
        // Both numbers become their first spelling, and the smaller goes first. A pair and its
        // reverse, or a pair that goes through a repeated Name, then compare equal.
        std::pair<int, int> names{FirstOfName(first), second ? FirstOfName(second) : 0};
        if (names.second != 0 && names.first > names.second)
            std::swap(names.first, names.second);
        // Value 131 matches Name 6 and then Name 132; 132 maps back to 6, which is already shown,
        // so only one row is kept. A Name paired with its repeat, such as 6 and 132 for 262, maps
        // to {6, 6} and is dropped.
        if (names.first == names.second || std::ranges::find(shown, names) != shown.end())
            return false;
        shown.push_back(names);
        ++MatchCount;
        // The row keeps the numbers as found, not their first spellings. MatchCount is raised
        // before the write, so rows fill from slot 1.
        MatchList[MatchCount] = EntryText(first, second);
        // A true result tells both loops to stop at once.
        return MatchCount == MatchLimit;
    };
    // Single Names are tried before any pair, so they take the first rows.
    for (int i = 1; i <= NameTotal; ++i) {
        if (NameValueTable[i] == value && record(i)) {
            return SearchOutcome::Matches;
        }
    }
    for (int i = 1; i <= NameTotal; ++i) {
        // j starts above i, so each pair of numbers is tried once and no number is paired with
        // itself.
        for (int j = i + 1; j <= NameTotal; ++j) {
            if (NameValueTable[i] + NameValueTable[j] == value && record(i, j)) {
                return SearchOutcome::Matches;
            }
        }
    }
    // Reached when the loops end before MatchLimit rows are filled; any row at all still counts as
    // Matches.
    return MatchCount == 0 ? SearchOutcome::NoMatch : SearchOutcome::Matches;
}

} // namespace tt
