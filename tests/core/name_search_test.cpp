#include "core/numerology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tt {
void PrintTo(const Match& m, std::ostream* os) {
    *os << m.first << (m.pair ? ":" + std::to_string(m.second) : std::string());
}
} // namespace tt

namespace {

using Texts = std::vector<std::string>;

std::string Padded(const std::string& text) {
    return text + std::string(8 - text.size(), ' ');
}

// Every search starts from a list whose entries are all marked, so that any
// entry a search should leave alone is seen to be left alone.
class NameSearchTest : public testing::Test {
protected:
    static constexpr char Untouched[] = "XXXXXXXX";

    NameSearchTest() {
        for (tt::MatchEntry& e : search.MatchList) {
            std::copy_n(Untouched, 8, e.begin());
        }
    }

    Texts Recorded() const {
        Texts texts;
        for (int i = 1; i <= search.MatchCount; ++i) {
            texts.emplace_back(search.entry(i));
        }
        return texts;
    }

    void ExpectUntouchedFrom(int first) const {
        for (int i = first; i < tt::MatchListSize; ++i) {
            EXPECT_EQ(search.entry(i), Untouched) << "entry " << i;
        }
        EXPECT_EQ(search.entry(0), Untouched) << "entry 0";
    }

    tt::NameSearch search;
};

struct SearchCase {
    int value;
    tt::SearchOutcome outcome;
    Texts entries;
};

using enum tt::SearchOutcome;

const SearchCase Cases[] = {
    {0, EmptyName, {}},
    {1, NoMatch, {}},
    {11, Matches, {"110"}},
    {23, NoMatch, {}},
    {24, Matches, {"66:110"}},
    // The table holds حامد as 133 and 140, سلام as 6 and 132, بصیر as 28 and
    // 100: a row that repeats an earlier row's Names, or pairs a Name with
    // itself, gives its place to the next match.
    {53, Matches, {"133"}},
    {64, Matches, {"54:61", "65:104", "110:133", "128:139"}},
    {302, Matches, {"28", "50:126", "54:92", "78:136", "81:121", "86:136", "91:108"}},
    {604, Matches, {"2:16", "4:98", "9:143", "13:105", "16:99", "29:53", "39:118"}},
    {141, Matches, {"108", "127", "138", "9:76", "17:145", "22:137", "29:72"}},
    {66, Matches, {"1", "52", "33:110", "36:54", "54:94", "61:64", "65:76"}},
    {92, Matches, {"17:118", "22:36", "22:94", "33:72", "33:120", "45:65", "57:128"}},
    {1481 + 1286, Matches, {"24:38"}},
    {1481 + 1286 + 1, NoMatch, {}},
    {28000, NoMatch, {}},
    {-66, NoMatch, {}},
};

TEST_F(NameSearchTest, RecordsTheMatchesInOrder) {
    for (const SearchCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(search.FindNames(static_cast<std::int16_t>(c.value)), c.outcome);
        Texts padded;
        for (const std::string& t : c.entries) {
            padded.push_back(Padded(t));
        }
        EXPECT_EQ(Recorded(), padded);
    }
}

TEST_F(NameSearchTest, EntriesAreLeftAlignedAndSpacePadded) {
    search.FindNames(141);
    ASSERT_EQ(search.MatchCount, 7);
    EXPECT_EQ(search.entry(1), "108     ");
    EXPECT_EQ(search.entry(4), "9:76    ");
    EXPECT_EQ(search.entry(7), "29:72   ");
    search.FindNames(170);
    EXPECT_EQ(search.entry(1), "5       ");
    EXPECT_EQ(search.entry(2), "1:29    ");
}

// The results window's rows are the entries read back.
TEST(ReadMatch, AnEntryIsTheNumbersAtItsStartAndAfterItsColon) {
    const std::pair<std::string_view, tt::Match> cases[] = {
        {"12      ", {12, 0, false}},   {"12:130  ", {12, 130, true}}, {" 1 2    ", {12, 0, false}},
        {"1 : 2 0 ", {1, 20, true}},    {"7x3     ", {7, 0, false}},   {"3:9x    ", {3, 9, true}},
        {"146:145 ", {146, 145, true}}, {"0:84    ", {0, 84, true}},   {"--      ", {0, 0, false}},
        {"2:999   ", {2, 999, true}},
    };
    for (const auto& [entry, match] : cases) {
        EXPECT_EQ(tt::ReadMatch(entry), match) << '"' << entry << '"';
    }
}

TEST_F(NameSearchTest, MatchesAreTheRecordedEntriesReadBack) {
    search.FindNames(37);
    const std::vector<tt::Match> expected{{72, 0, false}, {120, 0, false}, {61, 65, true}};
    EXPECT_EQ(search.Matches(), expected);
}

// A count the list cannot hold reads no further than its last entry; a
// negative one reads nothing.
TEST_F(NameSearchTest, MatchesNeverReachBeyondTheList) {
    search.MatchCount = 30000;
    EXPECT_EQ(search.Matches().size(), static_cast<std::size_t>(tt::MatchListSize - 1));
    search.MatchCount = -3;
    EXPECT_TRUE(search.Matches().empty());
}

TEST_F(NameSearchTest, StopsAtSevenAndWritesNothingBeyond) {
    search.FindNames(66); // nine singles and pairs would match
    EXPECT_EQ(search.MatchCount, 7);
    ExpectUntouchedFrom(8);
}

TEST_F(NameSearchTest, SmallerSearchLeavesEarlierEntriesAboveItsCount) {
    search.FindNames(92);
    const Texts earlier = Recorded();
    ASSERT_EQ(earlier.size(), 7u);

    EXPECT_EQ(search.FindNames(24), Matches);
    EXPECT_EQ(search.MatchCount, 1);
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(search.entry(i), earlier[i - 1]) << "entry " << i;
    }
    ExpectUntouchedFrom(8);
}

TEST_F(NameSearchTest, EmptyOrUnmatchedNameResetsTheCountOnly) {
    search.FindNames(66);
    const Texts earlier = Recorded();
    for (std::int16_t value : {0, 1}) {
        search.FindNames(value);
        EXPECT_EQ(search.MatchCount, 0);
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(search.entry(i), earlier[i - 1]) << "entry " << i;
        }
    }
}

// A search written as plainly as possible: every single, then every pair,
// each row's Names compared by their letters with every row before it, then
// the first seven.
Texts ReferenceMatches(int value) {
    Texts all;
    std::vector<std::multiset<std::string_view>> shown;
    auto add = [&](std::string text, std::multiset<std::string_view> names) {
        const bool selfPair = names.size() == 2 && *names.begin() == *names.rbegin();
        if (selfPair || std::find(shown.begin(), shown.end(), names) != shown.end())
            return;
        shown.push_back(names);
        all.push_back(Padded(text));
    };
    if (value == 0) {
        return all;
    }
    const auto letters = [](int n) { return tt::Names()[n - 1].arabic; };
    for (int i = 1; i <= 146; ++i) {
        if (tt::NameValueTable[i] == value) {
            add(std::to_string(i), {letters(i)});
        }
    }
    for (int i = 1; i <= 146; ++i) {
        for (int j = i + 1; j <= 146; ++j) {
            if (tt::NameValueTable[i] + tt::NameValueTable[j] == value) {
                add(std::to_string(i) + ":" + std::to_string(j), {letters(i), letters(j)});
            }
        }
    }
    if (all.size() > 7) {
        all.resize(7);
    }
    return all;
}

std::uint32_t TestSeed() {
    if (const char* env = std::getenv("TT_TEST_SEED")) {
        return static_cast<std::uint32_t>(std::strtoul(env, nullptr, 10));
    }
    return std::random_device{}();
}

// One long run of searches on one list, so that stale entries left by earlier
// searches are checked along with the new ones.
TEST(NameSearchRandom, AgreesWithAPlainSearch) {
    const std::uint32_t seed = TestSeed();
    SCOPED_TRACE(testing::Message()
                 << "seed " << seed << " (rerun with TT_TEST_SEED=" << seed << ")");
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> likely(0, 3000);
    std::uniform_int_distribution<int> any(INT16_MIN, INT16_MAX);

    tt::NameSearch search;
    std::vector<std::string> model(tt::MatchListSize, std::string(8, '\0'));
    for (int round = 0; round < 3000; ++round) {
        const int value = round % 10 == 9 ? any(rng) : likely(rng);
        const Texts expected = ReferenceMatches(value);
        const tt::SearchOutcome outcome = search.FindNames(static_cast<std::int16_t>(value));

        const tt::SearchOutcome expectedOutcome = value == 0         ? tt::SearchOutcome::EmptyName
                                                  : expected.empty() ? tt::SearchOutcome::NoMatch
                                                                     : tt::SearchOutcome::Matches;
        EXPECT_EQ(outcome, expectedOutcome) << "value " << value;
        ASSERT_EQ(search.MatchCount, static_cast<int>(expected.size())) << "value " << value;
        std::copy(expected.begin(), expected.end(), model.begin() + 1);
        for (int i = 0; i < tt::MatchListSize; ++i) {
            ASSERT_EQ(search.entry(i), model[i]) << "value " << value << ", entry " << i;
        }
    }
}

} // namespace

namespace {

// The four Names the table holds twice are known by their first number.
TEST(FirstOfName, IsTheFirstNumberOfTheSameName) {
    const std::pair<int, int> cases[] = {{132, 6}, {6, 6},     {100, 28}, {114, 91}, {140, 133},
                                         {1, 1},   {146, 146}, {0, 0},    {147, 147}};
    for (const auto& [n, first] : cases)
        EXPECT_EQ(tt::FirstOfName(n), first) << "Name " << n;
}

} // namespace
