// The numerology of Torvane Tallimar: the 28 letters in Abjad order with their
// values, the name the user composes from them, and the search of the 146
// Names of Allah for the Names whose value equals the name's value.
// Plain C++: nothing here knows about windows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tt {

// ---------------------------------------------------------------- letters

inline constexpr int LetterTotal = 28;
// FindPic's answer for a slot that holds no letter.
inline constexpr std::int16_t NoLetter = -100;

struct Letter {
    std::uint8_t keyIndex;   // 0..27, the index of the letter's key
    std::uint8_t number;     // keyIndex + 1, the argument of FindNo
    std::string_view arabic; // the letter as the key shows it (UTF-8)
    std::string_view name;   // plain transliteration, e.g. "alif"
    // The letter of the Urdu alphabet the key also stands for, which its tip
    // shows (پ on ب), and that letter's name; empty for the other keys.
    std::string_view urdu = {};
    std::string_view urduName = {};
};

// The letters in Abjad order, indexed by key index.
std::span<const Letter, LetterTotal> Letters();

// Abjad value of letter number num1 (1..28).
std::int16_t FindNo(int num1);

// ---------------------------------------------------------- composed name

class ComposedName {
public:
    static constexpr int NameSlots = LetterTotal;

    // Appends the letter with key index k; false (and no change) when full.
    bool AddChr(int k);
    // Removes the letter in the occupied slot s; later letters move down.
    void DeleteChr(int s);
    // Key index held in slot num1, or NoLetter for an empty slot.
    std::int16_t FindPic(int num1) const;

    std::uint8_t LetterCount() const { return letterCount_; }
    std::int16_t NameValue() const { return nameValue_; }

private:
    std::array<std::int16_t, NameSlots> slots_ = filledWithNoLetter();
    std::uint8_t letterCount_ = 0;
    std::int16_t nameValue_ = 0;

    static constexpr std::array<std::int16_t, NameSlots> filledWithNoLetter() {
        std::array<std::int16_t, NameSlots> a{};
        a.fill(NoLetter);
        return a;
    }
};

// ------------------------------------------------------------------ Names

inline constexpr int NameTotal = 146;
inline constexpr int MatchLimit = 7;
inline constexpr int MatchEntryWidth = 8;
inline constexpr int MatchListSize = 101;

// Entry i (1..146) is the value of Name number i; entry 0 is unused.
extern const std::array<std::int16_t, NameTotal + 1> NameValueTable;

struct DivineName {
    int number;              // 1..146, also its picture in AllPic
    std::string_view arabic; // as written on its picture (UTF-8)
    std::string_view transliteration;
};

// Name number i is Names()[i - 1].
std::span<const DivineName, NameTotal> Names();

// The smallest number under which the table holds the same Name as number n
// (132 سلام is 6); n itself for a Name held once, or for no Name.
int FirstOfName(int n);

using MatchEntry = std::array<char, MatchEntryWidth>;

// A match as the Names it shows: first, and for a pair second (0 otherwise).
struct Match {
    int first = 0;
    int second = 0;
    bool pair = false;
    friend bool operator==(const Match&, const Match&) = default;
};

// An entry read back: the number at its start and, when it has a colon, the
// number after it. Blanks inside a number are passed over and any other
// character ends it, so "12:130  " is 12 and 130, and an entry without
// digits gives 0.
Match ReadMatch(std::string_view entry);

enum class SearchOutcome { EmptyName, NoMatch, Matches };

// The result of the last search, shared by the main and the results window.
struct NameSearch {
    std::int16_t MatchCount = 0;
    // Entries 1..MatchCount are valid; each is left-aligned and space padded:
    // a single Name "5       " or a pair "12:130  ".
    std::array<MatchEntry, MatchListSize> MatchList{};

    SearchOutcome FindNames(std::int16_t value);
    std::string_view entry(int i) const { return {MatchList[i].data(), MatchList[i].size()}; }
    // Entries 1..MatchCount read back, never more than the list holds.
    std::vector<Match> Matches() const;
};

} // namespace tt
