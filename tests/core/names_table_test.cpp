/*
 * Pins down NameValueTable and the Names() list for the 146 Names. It spot-checks values, the
 * unique smallest and largest, the exact set of values shared by more than one Name, and the
 * total. It also checks that Names() runs in number order with Arabic-block UTF-8 spellings, that
 * chosen Names have their expected written forms, and that Names sharing a value are spelled
 * alike. NameValueTable is indexed by Name number from 1, while Names() is indexed from 0.
 */
#include "core/numerology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using NameNumbers = std::vector<int>;

// Name numbers by value, for every value that more than one Name carries.
std::map<int, NameNumbers> SharedValues() {
    // The map keeps values sorted. Numbers within a value come out ascending because the loop runs
    // 1..NameTotal, so they compare equal to the ascending lists in the expected map.
    std::map<int, NameNumbers> byValue;
    for (int i = 1; i <= tt::NameTotal; ++i) {
        byValue[tt::NameValueTable[i]].push_back(i);
    }
    // Drops values held by one Name only; value 11, carried by Name 110 alone, is removed.
    std::erase_if(byValue, [](const auto& entry) { return entry.second.size() < 2; });
    return byValue;
}

TEST(NameValueTable, KnownValues) {
    // Entry 0 is not a Name and holds 0.
    const std::pair<int, int> known[] = {{0, 0},     {1, 66},     {2, 298},  {15, 1281},
                                         {24, 1481}, {38, 1286},  {66, 13},  {89, 1060},
                                         {110, 11},  {141, 1001}, {146, 562}};
    for (const auto& [number, value] : known) {
        EXPECT_EQ(tt::NameValueTable[number], value) << "Name " << number;
    }
}

TEST(NameValueTable, SmallestAndLargest) {
    // Skipping index 0 keeps its 0 from being taken as the minimum; positions are then measured
    // from begin(), so the difference is the Name number itself.
    const auto* first = tt::NameValueTable.begin() + 1;
    const auto* last = tt::NameValueTable.end();
    EXPECT_EQ(std::min_element(first, last) - tt::NameValueTable.begin(), 110);
    EXPECT_EQ(*std::min_element(first, last), 11);
    EXPECT_EQ(std::max_element(first, last) - tt::NameValueTable.begin(), 24);
    EXPECT_EQ(*std::max_element(first, last), 1481);
    // Each extreme occurs once, so the position min_element and max_element report is the only
    // Name with that value.
    EXPECT_EQ(std::count(first, last, 11), 1);
    EXPECT_EQ(std::count(first, last, 1481), 1);
}

// The list of shared values pins the table down far better than spot checks:
// a single mistyped value almost always adds or breaks one of these.
TEST(NameValueTable, ValuesSharedByMoreThanOneName) {
    // Most shared values belong to two Names; 141 belongs to three (108, 127 and 138).
    const std::map<int, NameNumbers> expected = {
        {14, {17, 63}},         {20, {36, 94}},   {37, {72, 120}}, {53, {133, 140}},
        {62, {55, 75}},         {66, {1, 52}},    {68, {35, 59}},  {131, {6, 132}},
        {141, {108, 127, 138}}, {150, {20, 131}}, {156, {62, 82}}, {161, {91, 114}},
        {202, {78, 86}},        {258, {3, 130}},  {298, {2, 99}},  {302, {28, 100}},
        {801, {73, 84}},        {903, {21, 119}},
    };
    EXPECT_EQ(SharedValues(), expected);
}

TEST(NameValueTable, SumOfAllValues) {
    int sum = 0;
    for (int i = 1; i <= tt::NameTotal; ++i) {
        sum += tt::NameValueTable[i];
    }
    // One exact total catches a changed value that the spot checks and shared-value list might
    // miss.
    EXPECT_EQ(sum, 43655);
}

TEST(Names, AllNamesInNumberOrder) {
    const auto names = tt::Names();
    // 146 entries, with names[i] being Name i + 1.
    ASSERT_EQ(names.size(), 146u);
    for (int i = 0; i < tt::NameTotal; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(names[i].number, i + 1);
        EXPECT_FALSE(names[i].transliteration.empty());
        EXPECT_FALSE(names[i].arabic.empty());
        // Arabic-block letters only: two-byte UTF-8 sequences led by D8..DB.
        ASSERT_EQ(names[i].arabic.size() % 2, 0u);
        for (std::size_t b = 0; b < names[i].arabic.size(); b += 2) {
            const auto lead = static_cast<unsigned char>(names[i].arabic[b]);
            const auto trail = static_cast<unsigned char>(names[i].arabic[b + 1]);
            EXPECT_TRUE(lead >= 0xD8 && lead <= 0xDB) << "byte " << b;
            // A UTF-8 continuation byte has its top two bits set to 10.
            EXPECT_EQ(trail & 0xC0, 0x80) << "byte " << b;
        }
    }
}

struct WrittenName {
    int number;
    const char* arabic;
    const char* transliteration;
};

// The written forms keep the Urdu and Persian letters of the calligraphy.
constexpr WrittenName Written[] = {
    {1, "\u0627\u0644\u0644\u0647", "Allah"},
    {8, "\u0645\u06C1\u06CC\u0645\u0646", "Muhaymin"},
    {11, "\u0645\u062A\u06A9\u0628\u0631", "Mutakabbir"},
    {73, "\u0622\u062E\u0631", "Akhir"},
    {83, "\u0631\u0624\u0641", "Ra'uf"},
    {84, "\u0630\u0648\u0627\u0644\u062C\u0644\u0627\u0644", "Dhul-Jalal"},
    {110, "\u06C1\u0648", "Huwa"},
    {127, "\u0642\u0627\u0626\u0645", "Qa'im"},
    {4, "\u0645\u0644\u06A9", "Malik"},
    {5, "\u0642\u062F\u0648\u0633", "Quddus"},
    {44, "\u062D\u0633\u06CC\u0628", "Hasib"},
    {102, "\u062F\u0627\u0641\u0639", "Dafi'"},
    {120, "\u0632\u06A9\u06CC", "Zaki"},
    {146, "\u0645\u0633\u062A\u0628\u06CC\u0646", "Mustabin"},
};

TEST(Names, WrittenAsOnTheirPictures) {
    for (const WrittenName& w : Written) {
        SCOPED_TRACE(w.number);
        // Names() is indexed from 0, so Name n is at n - 1.
        const tt::DivineName& name = tt::Names()[w.number - 1];
        EXPECT_EQ(name.arabic, w.arabic);
        EXPECT_EQ(name.transliteration, w.transliteration);
    }
}

TEST(Names, NamesWrittenAlikeAreWrittenAlike) {
    // These are four of the pairs in the shared-value list (131, 302, 161 and 53), and each pair
    // must be spelled identically.
    const std::pair<int, int> alike[] = {{6, 132}, {28, 100}, {91, 114}, {133, 140}};
    for (const auto& [a, b] : alike) {
        EXPECT_EQ(tt::Names()[a - 1].arabic, tt::Names()[b - 1].arabic) << a << " and " << b;
    }
    // Each Name of the ninety-nine stands once: al-Malik, al-Quddus and
    // al-Hasib are not a second Da'im, Kabir or Muqit.
    const std::pair<int, int> unlike[] = {{4, 104}, {5, 41}, {43, 44}, {2, 3}};
    for (const auto& [a, b] : unlike) {
        EXPECT_NE(tt::Names()[a - 1].arabic, tt::Names()[b - 1].arabic) << a << " and " << b;
    }
}

} // namespace
