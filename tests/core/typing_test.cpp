#include "core/typing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string nameOfKey(int k) {
    return k == tt::NoLetter ? "no letter"
                             : std::string(tt::Letters()[static_cast<std::size_t>(k)].name);
}

// Every character that adds a letter, with the letter it adds, written out by
// letter name rather than by key index so that a shifted index cannot agree
// with itself.
const std::map<char32_t, std::string>& expectedLetters() {
    static const std::map<char32_t, std::string> letters{
        // the 28 letters as Arabic and Urdu keyboards write them
        {U'ا', "alif"},
        {U'ب', "ba"},
        {U'ج', "jim"},
        {U'د', "dal"},
        {U'ه', "ha"},
        {U'ہ', "ha"},
        {U'ھ', "ha"},
        {U'و', "waw"},
        {U'ز', "zay"},
        {U'ح', "hha"},
        {U'ط', "tta"},
        {U'ي', "ya"},
        {U'ی', "ya"},
        {U'ى', "ya"},
        {U'ے', "ya"},
        {U'ك', "kaf"},
        {U'ک', "kaf"},
        {U'ل', "lam"},
        {U'م', "mim"},
        {U'ن', "nun"},
        {U'س', "sin"},
        {U'ع', "ayn"},
        {U'ف', "fa"},
        {U'ص', "sad"},
        {U'ق', "qaf"},
        {U'ر', "ra"},
        {U'ش', "shin"},
        {U'ت', "ta"},
        {U'ث', "tha"},
        {U'خ', "kha"},
        {U'ذ', "dhal"},
        {U'ض', "dad"},
        {U'ظ', "zza"},
        {U'غ', "ghayn"},
        // the Urdu letters of the keys' tips
        {U'پ', "ba"},
        {U'چ', "jim"},
        {U'ڈ', "dal"},
        {U'ژ', "zay"},
        {U'گ', "kaf"},
        {U'ڑ', "ra"},
        {U'ٹ', "ta"},
        // seats of hamza (not the tooth ئ), noon ghunna, round ta, lone hamza
        {U'آ', "alif"},
        {U'أ', "alif"},
        {U'إ', "alif"},
        {U'ٱ', "alif"},
        {U'ؤ', "waw"},
        {U'ں', "nun"},
        {U'ة', "ha"},
        {U'ۃ', "ha"},
        {U'ء', "alif"},
    };
    return letters;
}

struct CodeRange {
    char32_t first, last;
};

// Over the Arabic-script blocks and plain ASCII: each character adds exactly
// the letter expected of it, and every character not expected adds nothing.
TEST(TypedLetters, EveryCharacterAddsItsKeyAndNoOtherCharacterAddsAny) {
    const auto& expected = expectedLetters();
    for (const CodeRange range : {CodeRange{0x0000, 0x007F},
                                  {0x0600, 0x06FF},
                                  {0x0750, 0x077F},
                                  {0x08A0, 0x08FF},
                                  {0xFB50, 0xFDFF},
                                  {0xFE70, 0xFEFF},
                                  {0x2000, 0x206F}}) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            const auto it = expected.find(c);
            EXPECT_EQ(nameOfKey(tt::KeyOfCharacter(c)),
                      it == expected.end() ? "no letter" : it->second)
                << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

// The table itself holds each character once, with the expected letter, so no
// second entry hides behind the first.
TEST(TypedLetters, TheTableHoldsEachCharacterOnceWithItsLetter) {
    const auto& expected = expectedLetters();
    std::map<char32_t, int> seen;
    for (const tt::TypedLetter& entry : tt::TypedLetters()) {
        SCOPED_TRACE(static_cast<unsigned>(entry.character));
        EXPECT_EQ(++seen[entry.character], 1) << "listed twice";
        ASSERT_TRUE(expected.contains(entry.character));
        EXPECT_EQ(nameOfKey(entry.keyIndex), expected.at(entry.character));
    }
    EXPECT_EQ(seen.size(), expected.size());
}

// A key types what its picture shows.
// A two-byte UTF-8 letter as a character.
char32_t Character(std::string_view utf8) {
    EXPECT_EQ(utf8.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(utf8[0]) & 0xE0u, 0xC0u);
    return static_cast<char32_t>(((utf8[0] & 0x1F) << 6) | (utf8[1] & 0x3F));
}

TEST(TypedLetters, EachKeysOwnLetterTypesThatKey) {
    for (const tt::Letter& letter : tt::Letters()) {
        EXPECT_EQ(tt::KeyOfCharacter(Character(letter.arabic)), letter.keyIndex) << letter.name;
    }
}

// The Urdu letter a key's tip names is typed as that key, and the tips are
// the seven Urdu letters outside the Abjad.
TEST(TypedLetters, EachTipsUrduLetterTypesItsKey) {
    std::vector<std::string_view> tips;
    for (const tt::Letter& letter : tt::Letters()) {
        if (letter.urdu.empty())
            continue;
        tips.push_back(letter.urduName);
        EXPECT_EQ(tt::KeyOfCharacter(Character(letter.urdu)), letter.keyIndex) << letter.urduName;
    }
    EXPECT_EQ(tips,
              (std::vector<std::string_view>{"pe", "che", "ddal", "zhe", "gaf", "rre", "tte"}));
}

struct TextCase {
    const char* what;
    std::u32string text;
    std::vector<int> keys;
    int value;
};

int valueOf(const std::vector<int>& keys) {
    int v = 0;
    for (int k : keys)
        v += tt::FindNo(k + 1);
    return v;
}

class KeysOfText : public testing::TestWithParam<TextCase> {};

TEST_P(KeysOfText, TakesTheLettersInReadingOrderAndPassesOverTheRest) {
    const TextCase& c = GetParam();
    EXPECT_EQ(tt::KeysOfText(c.text), c.keys);
    EXPECT_EQ(valueOf(tt::KeysOfText(c.text)), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KeysOfText,
    testing::Values(
        TextCase{"Bilal", U"بلال", {1, 11, 0, 11}, 63},
        TextCase{"BilalVowelled", U"بِلَالٌ", {1, 11, 0, 11}, 63},
        // shadda, sukun, tanwin, dagger alif, tatweel, joiners: none is a letter
        TextCase{"MarksOnly",
                 U"\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0670\u0640\u200C\u200D",
                 {},
                 0},
        TextCase{"SpacesAndPunctuation", U" \t\n.,;:!?()-\u060C\u061B\u061F\u06D4\u00A0", {}, 0},
        TextCase{"LatinAndDigits", U"Bilal 63 \u0661\u06F2", {}, 0},
        // Urdu: پرویز = pe, re, waw, choti ye, zay
        TextCase{"UrduParvez", U"پرویز", {1, 19, 5, 9, 6}, 2 + 200 + 6 + 10 + 7},
        // Urdu: گلزار = gaf, lam, zay, alif, re
        TextCase{"UrduGulzar", U"گلزار", {10, 11, 6, 0, 19}, 20 + 30 + 7 + 1 + 200},
        // Arabic ta marbuta and alif maqsura: فاطمة, مصطفى
        TextCase{"ArabicFatima", U"فاطمة", {16, 0, 8, 12, 4}, 80 + 1 + 9 + 40 + 5},
        TextCase{"ArabicMustafa", U"مصطفى", {12, 17, 8, 16, 9}, 40 + 90 + 9 + 80 + 10},
        // hamza on its seats and alone: مؤمن, سائل, سماء; the tooth of سائل
        // adds nothing, as the Names table counts دائم and قائم
        TextCase{"HamzaSeats",
                 U"مؤمن سائل سماء",
                 {12, 5, 12, 13, 14, 0, 11, 14, 12, 0, 0},
                 40 + 6 + 40 + 50 + 60 + 1 + 30 + 60 + 40 + 1 + 1}),
    [](const auto& p) { return std::string(p.param.what); });

} // namespace
