// A name's text read as far as its letters fit: in pieces, however long,
// with compatibility forms taken apart one character at a time.
#include "forms/TextLetters.h"

#include "assets/copied_names.h"
#include "core/numerology.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

using tt::forms::TextLetters;

namespace {

constexpr int Room = 28;

std::vector<int> lettersOf(const std::vector<QString>& pieces) {
    TextLetters letters(Room);
    for (const QString& piece : pieces)
        letters.read(piece);
    return letters.keys();
}

struct LettersCase {
    const char* title;
    std::vector<QString> pieces;
    std::vector<int> keys;
};

class ReadingLetters : public testing::TestWithParam<LettersCase> {};

TEST_P(ReadingLetters, GivesTheKeysOfTheTextsLettersInReadingOrder) {
    EXPECT_EQ(lettersOf(GetParam().pieces), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingLetters,
    testing::Values(
        LettersCase{"PlainArabic", {QStringLiteral("Name: بلال.")}, {1, 11, 0, 11}},
        LettersCase{
            "SplitBetweenPieces", {QStringLiteral("بل"), QStringLiteral("ال")}, {1, 11, 0, 11}},
        // Initial ba and the lam-alif ligature of a PDF's presentation forms.
        LettersCase{"PresentationForms", {QStringLiteral("\uFE91\uFEFC")}, {1, 11, 0}},
        // ARABIC MATHEMATICAL BEH, outside the Basic Multilingual Plane, its
        // two halves in two pieces.
        LettersCase{"SurrogatesSplit",
                    {QStringLiteral("\U0001EE01").left(1), QStringLiteral("\U0001EE01").mid(1)},
                    {1}},
        LettersCase{"HonorificsAddNothing", {QStringLiteral("\uFDFA\uFDFB")}, {}},
        LettersCase{"AllahLigature", {QStringLiteral("\uFDF2")}, {0, 11, 11, 4}},
        LettersCase{"AccentsAndWideLatinAddNothing", {QStringLiteral("é ｂ ① ﬁ")}, {}}),
    [](const auto& p) { return std::string(p.param.title); });

// The 28th letter ends the reading, also in the middle of a ligature, and
// nothing after it is looked at.
TEST(TextLetters, StopsAtTheLastLetterThatFits) {
    TextLetters letters(Room);
    EXPECT_TRUE(letters.read(QString(Room - 1, QChar(0x0628))));
    EXPECT_FALSE(letters.read(QStringLiteral("\uFEFC\u063A")));
    EXPECT_TRUE(letters.full());
    std::vector<int> expected(Room - 1, 1);
    expected.push_back(11);
    EXPECT_EQ(letters.keys(), expected);
    EXPECT_FALSE(letters.read(QStringLiteral("\u063A")));
    EXPECT_EQ(letters.keys(), expected);
}

// A text of millions of characters gives its first letters and is left
// there: the reader keeps only the keys.
TEST(TextLetters, AHugeTextGivesOnlyTheLettersThatFit) {
    TextLetters letters(Room);
    const QString lorem = QStringLiteral("بلال ").repeated(2'000'000);
    EXPECT_FALSE(letters.read(lorem));
    EXPECT_EQ(letters.keys().size(), static_cast<std::size_t>(Room));
}

// What a user checks with pen and paper: each Name's letters, typed as the
// program reads a typed or pasted name, add up to the Name's value, both as
// its picture writes it and as the results window copies it. No Name is an
// exception, so a search never shows a Name whose value is not the name's;
// and every copied row of every search gives the value searched.
int typedBackValue(const QString& text) {
    TextLetters letters(tt::ComposedName::NameSlots);
    letters.read(text);
    tt::ComposedName name;
    for (const int k : letters.keys())
        name.AddChr(k);
    return name.NameValue();
}

TEST(NamesTypedBack, EachNameAsWrittenAndAsCopiedGivesItsValue) {
    for (const tt::DivineName& name : tt::Names()) {
        const int value = tt::NameValueTable[name.number];
        const std::string copied = tt::assets::SearchableName(name.number);
        EXPECT_EQ(typedBackValue(QString::fromUtf8(name.arabic.data(), std::ssize(name.arabic))),
                  value)
            << "Name " << name.number << " " << name.transliteration << " as written";
        EXPECT_EQ(typedBackValue(QString::fromStdString(copied)), value)
            << "Name " << name.number << " " << copied << " as copied";
    }
}

TEST(NamesTypedBack, EveryRowOfEverySearchGivesTheValueSearched) {
    const int largest = tt::NameValueTable[24] + tt::NameValueTable[38];
    int searchesWithRows = 0;
    for (int value = 1; value <= largest; ++value) {
        tt::NameSearch search;
        if (search.FindNames(static_cast<std::int16_t>(value)) != tt::SearchOutcome::Matches)
            continue;
        ++searchesWithRows;
        const std::string copied = tt::assets::CopiedNames(std::to_string(value), search.Matches());
        QStringList rows = QString::fromStdString(copied).split(QLatin1Char('\n'));
        ASSERT_EQ(rows.size(), search.MatchCount + 1) << copied;
        rows.removeFirst(); // the value itself
        for (const QString& row : rows)
            EXPECT_EQ(typedBackValue(row), value) << row.toStdString();
    }
    EXPECT_GT(searchesWithRows, 0);
}

} // namespace
