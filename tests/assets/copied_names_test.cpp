#include "assets/copied_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each Name as Unicode's composed form writes it (hamza and madda joined to
// their seats, marks in canonical order), a tooth that carries hamza as ئ.
// A Name that begins with a vowelled alif is copied as the pictures write it,
// the Indo-Pak way, without a hamza to join.
TEST(SearchableName, JoinsHamzaToItsSeat) {
    const std::pair<int, const char*> cases[] = {
        {3, "\u0631\u064E\u062D\u0650\u06CC\u0645\u064F"},         // رحیم: nothing to join
        {7, "\u0645\u064F\u0624\u0652\u0645\u0650\u0646\u064F"},   // مؤمن: ؤ
        {13, "\u0628\u064E\u0627\u0631\u0650\u06CC"},              // باری: Urdu's plain ی
        {104, "\u062F\u064E\u0627\u0626\u0650\u0645\u064F"},       // دائم: ى with hamza
        {66, "\u0627\u064E\u062D\u064E\u062F\u064F"},              // اَحد: alif and fatha
        {101, "\u0627\u064E\u06A9\u0652\u0628\u064E\u0631\u064F"}, // اَکبر
        {128, "\u0627\u0650\u0644\u0670\u0647\u064F"},             // اِله: alif and kasra
        {73, "\u0622\u062E\u0650\u0631\u064F"},                    // آخر: already joined
        {11, "\u0645\u064F\u062A\u064E\u06A9\u064E\u0628\u0650\u0651\u0631\u064F"}, // kasra, shadda
        {85,
         "\u0648\u064E\u0627\u0644\u0652\u0627\u0650\u06A9\u0652\u0631\u064E\u0627\u0645\u0650"},
    };
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(tt::assets::SearchableName(n), expected) << "Name " << n;
    }
}

TEST(SearchableName, IsEmptyForANumberWithoutAName) {
    for (int n : {0, 147, -1})
        EXPECT_EQ(tt::assets::SearchableName(n), "") << n;
}

// A row as copied: right to left as a whole (RLI ... PDI), its number left
// to right inside it (LRI "(n" PDI), then its Names.
std::string Row(int n, const std::string& names) {
    return "\u2067\u2066(" + std::to_string(n) + "\u2069" + names + "\u2069";
}

// Each Name is followed by how it is said, a pair's second Name by its own.
TEST(CopiedNames, TheValueThenOneLinePerRowEachNameWithItsTransliteration) {
    using tt::assets::SearchableName;
    const std::vector<tt::Match> rows{{1, 0, false}, {2, 3, true}, {12, 0, false}};
    const std::string expected =
        "171\n" + Row(1, " " + SearchableName(1) + " Allāh") + "\n" +
        Row(2, " " + SearchableName(2) + " ar-Raḥmān " + SearchableName(3) + " ar-Raḥīm") + "\n" +
        Row(3, " " + SearchableName(12) + " al-Khāliq");
    EXPECT_EQ(tt::assets::CopiedNames("171", rows), expected);
}

// The search never lists such a number; a row of one stays bare rather than
// carry another Name's words.
TEST(CopiedNames, ANumberWithoutANameAddsNothing) {
    const std::vector<tt::Match> rows{{0, 0, false}, {5, 147, true}};
    EXPECT_EQ(tt::assets::CopiedNames("9", rows),
              "9\n" + Row(1, "") + "\n" +
                  Row(2, " " + tt::assets::SearchableName(5) + " al-Quddūs"));
}

TEST(CopiedNames, WithoutRowsOnlyTheValue) {
    EXPECT_EQ(tt::assets::CopiedNames("30", {}), "30");
    EXPECT_EQ(tt::assets::CopiedNames("", {}), "");
}

} // namespace
