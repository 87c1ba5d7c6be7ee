#include "assets/name_meanings.h"
#include "core/numerology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using tt::assets::MeaningOf;

bool has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Characters, not bytes: a UTF-8 byte that does not continue a character.
std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool hasLatinLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Lead bytes of U+0600..U+06FF, the Arabic block that Urdu is written in.
bool hasArabicScript(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xD8 && b <= 0xDB;
    });
}

std::string_view arabicOf(int n) {
    return tt::Names()[static_cast<std::size_t>(n - 1)].arabic;
}

constexpr std::string_view OutsideNinetyNine = "not one of the well-known ninety-nine";
constexpr std::string_view OutsideNinetyNineUrdu = "ننانوے مشہور اسما میں شامل نہیں";
constexpr std::string_view NoName = "not a Name of Allah";
constexpr std::string_view NoNameUrdu = "اللہ تعالیٰ کے اسما میں سے نہیں";

TEST(NameMeanings, EveryNameHasItsThreeTextsShortEnoughForATooltip) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const tt::assets::NameMeaning m = MeaningOf(n);
        EXPECT_FALSE(m.transliteration.empty()) << "Name " << n;
        EXPECT_FALSE(m.urdu.empty()) << "Name " << n;
        EXPECT_FALSE(m.english.empty()) << "Name " << n;
        for (std::string_view text : {m.urdu, m.english})
            EXPECT_LE(characters(text), 100u) << "Name " << n << ": " << text;
    }
}

TEST(NameMeanings, AreEmptyForANumberWithoutAName) {
    for (int n : {0, -1, tt::NameTotal + 1}) {
        const tt::assets::NameMeaning m = MeaningOf(n);
        EXPECT_TRUE(m.transliteration.empty() && m.urdu.empty() && m.english.empty()) << n;
    }
}

// Urdu in Urdu letters: the Arabic ي, ك, ه and ى look alike in many faces
// but are other letters to a search and to a screen reader.
TEST(NameMeanings, UrduIsWrittenInUrduLettersAndTheOthersInLatin) {
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const tt::assets::NameMeaning m = MeaningOf(n);
        EXPECT_TRUE(hasArabicScript(m.urdu)) << "Name " << n;
        EXPECT_FALSE(hasLatinLetter(m.urdu)) << "Name " << n;
        for (std::string_view arabicForm : {"ي", "ك", "ه", "ى"})
            EXPECT_FALSE(has(m.urdu, arabicForm)) << "Name " << n << " has " << arabicForm;
        for (std::string_view latin : {m.transliteration, m.english}) {
            EXPECT_TRUE(hasLatinLetter(latin)) << "Name " << n;
            EXPECT_FALSE(hasArabicScript(latin)) << "Name " << n << ": " << latin;
        }
    }
}

// The table holds some Names twice, written alike: one Name, one meaning.
TEST(NameMeanings, NamesWrittenAlikeMeanTheSame) {
    std::set<std::pair<int, int>> alike;
    for (int a = 1; a <= tt::NameTotal; ++a) {
        for (int b = a + 1; b <= tt::NameTotal; ++b) {
            if (arabicOf(a) != arabicOf(b))
                continue;
            alike.insert({a, b});
            EXPECT_EQ(MeaningOf(a).transliteration, MeaningOf(b).transliteration) << a << " " << b;
            EXPECT_EQ(MeaningOf(a).urdu, MeaningOf(b).urdu) << a << " " << b;
            EXPECT_EQ(MeaningOf(a).english, MeaningOf(b).english) << a << " " << b;
        }
    }
    const std::set<std::pair<int, int>> expected{{6, 132}, {28, 100}, {91, 114}, {133, 140}};
    EXPECT_EQ(alike, expected);
}

// Each of the four pairs is said together; each Name of a pair names the other.
TEST(NameMeanings, APairedNameNamesItsPair) {
    const std::pair<int, int> pairs[] = {{21, 22}, {24, 23}, {26, 25}, {141, 93}};
    for (const auto& [a, b] : pairs) {
        for (const auto& [name, other] : {std::pair{a, b}, std::pair{b, a}}) {
            const tt::assets::NameMeaning m = MeaningOf(name);
            const std::string withPair =
                "said together with " + std::string(MeaningOf(other).transliteration);
            EXPECT_TRUE(has(m.english, withPair)) << "Name " << name << ": " << m.english;
            const std::string withPairUrdu =
                "«ال" + std::string(arabicOf(other)) + "» کے ساتھ ملا کر پڑھتے ہیں";
            EXPECT_TRUE(has(m.urdu, withPairUrdu)) << "Name " << name << ": " << m.urdu;
        }
    }
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const bool paired = std::set{21, 22, 23, 24, 25, 26, 93, 141}.contains(n);
        EXPECT_EQ(has(MeaningOf(n).english, "said together with"), paired) << "Name " << n;
    }
}

// The Names outside al-Tirmidhi's list of ninety-nine say so, and the words
// that are no Name of Allah at all say that, in both languages.
TEST(NameMeanings, SayWhereANameIsNotAmongTheNinetyNineOrNoNameAtAll) {
    const std::set<int> notNames{122, 126, 145, 146};
    const std::set<int> outside{81,  86,  101, 102, 103, 104, 105, 107, 108, 109, 110, 111, 112,
                                113, 115, 116, 117, 119, 120, 121, 123, 124, 125, 127, 128, 129,
                                130, 131, 133, 134, 136, 137, 138, 139, 140, 142, 143, 144};
    for (int n = 1; n <= tt::NameTotal; ++n) {
        const tt::assets::NameMeaning m = MeaningOf(n);
        EXPECT_EQ(has(m.english, OutsideNinetyNine), outside.contains(n)) << "Name " << n;
        EXPECT_EQ(has(m.urdu, OutsideNinetyNineUrdu), outside.contains(n)) << "Name " << n;
        EXPECT_EQ(has(m.english, NoName), notNames.contains(n)) << "Name " << n;
        EXPECT_EQ(has(m.urdu, NoNameUrdu), notNames.contains(n)) << "Name " << n;
    }
}

} // namespace
