#include "core/numerology.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct LetterCase {
    int number;
    int value;
};

// The Abjad values, written out rather than derived, so a wrong rule cannot
// agree with itself.
constexpr LetterCase AbjadValues[] = {
    {1, 1},    {2, 2},    {3, 3},    {4, 4},    {5, 5},    {6, 6},    {7, 7},
    {8, 8},    {9, 9},    {10, 10},  {11, 20},  {12, 30},  {13, 40},  {14, 50},
    {15, 60},  {16, 70},  {17, 80},  {18, 90},  {19, 100}, {20, 200}, {21, 300},
    {22, 400}, {23, 500}, {24, 600}, {25, 700}, {26, 800}, {27, 900}, {28, 1000},
};

class FindNoTest : public testing::TestWithParam<LetterCase> {};

TEST_P(FindNoTest, GivesTheAbjadValue) {
    EXPECT_EQ(tt::FindNo(GetParam().number), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(AllLetters, FindNoTest, testing::ValuesIn(AbjadValues),
                         [](const auto& p) { return "Letter" + std::to_string(p.param.number); });

TEST(Letters, AreInKeyOrderWithLetterNumbers) {
    const auto letters = tt::Letters();
    ASSERT_EQ(letters.size(), 28u);
    for (int k = 0; k < 28; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(letters[k].keyIndex, k);
        EXPECT_EQ(letters[k].number, k + 1);
    }
}

// Each Arabic letter is a single code point of the Arabic block, two bytes in
// UTF-8, and no two keys show the same letter.
TEST(Letters, EachShowsOneDistinctArabicLetter) {
    std::set<std::string_view> arabic;
    std::set<std::string_view> names;
    for (const tt::Letter& l : tt::Letters()) {
        SCOPED_TRACE(l.number);
        ASSERT_EQ(l.arabic.size(), 2u);
        const auto lead = static_cast<unsigned char>(l.arabic[0]);
        EXPECT_TRUE(lead == 0xD8 || lead == 0xD9 || lead == 0xDA || lead == 0xDB);
        EXPECT_FALSE(l.name.empty());
        for (char c : l.name) {
            EXPECT_TRUE(c >= 'a' && c <= 'z') << l.name;
        }
        arabic.insert(l.arabic);
        names.insert(l.name);
    }
    EXPECT_EQ(arabic.size(), 28u);
    EXPECT_EQ(names.size(), 28u);
}

struct LetterForm {
    int keyIndex;
    const char* arabic;
    const char* name;
};

// The first and last letters, and the ones whose written form is easily
// mixed up with a look-alike code point.
constexpr LetterForm Forms[] = {
    {0, "\u0627", "alif"}, {4, "\u0647", "ha"},     {7, "\u062D", "hha"},  {8, "\u0637", "tta"},
    {9, "\u06CC", "ya"},   {10, "\u06A9", "kaf"},   {15, "\u0639", "ayn"}, {21, "\u062A", "ta"},
    {26, "\u0638", "zza"}, {27, "\u063A", "ghayn"},
};

TEST(Letters, WrittenFormsAreThoseOfTheKeys) {
    for (const LetterForm& f : Forms) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(tt::Letters()[f.keyIndex].arabic, f.arabic);
        EXPECT_EQ(tt::Letters()[f.keyIndex].name, f.name);
    }
}

} // namespace
