// A composed name set as one word: each letter in the form its neighbours
// give it, lam before alif as one ligature.
#include "assets/letter_forms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tt::assets::LetterForm;
using tt::assets::SetLetter;
using enum LetterForm;

// Key indices in Abjad order.
constexpr int Alif = 0, Ba = 1, Dal = 3, Hha = 7, Ya = 9, Lam = 11, Mim = 12, Ayn = 15;

// title names the test instance, so it must stay a valid test name. keys are the letters typed,
// and set is the exact result expected.
struct JoinCase {
    const char* title;
    std::vector<int> keys;
    std::vector<SetLetter> set;
};

class Joining : public testing::TestWithParam<JoinCase> {};

TEST_P(Joining, EachLetterTakesTheFormItsNeighboursGiveIt) {
    // Compares whole vectors, so a lam and alif merged into one entry also shortens the expected
    // list.
    EXPECT_EQ(tt::assets::JoinedLetters(GetParam().keys), GetParam().set);
}

// Bilal shows the ligature: four keys give three entries. The ba is Initial, lam-alif is Final and
// flagged, and the last lam is Isolated because alif joins nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Names, Joining,
    testing::Values(JoinCase{"Muhammad",
                             {Mim, Hha, Mim, Dal},
                             {{Mim, Initial}, {Hha, Medial}, {Mim, Medial}, {Dal, Final}}},
                    JoinCase{"Ali", {Ayn, Lam, Ya}, {{Ayn, Initial}, {Lam, Medial}, {Ya, Final}}},
                    // Alif joins nothing after it: the ha begins anew.
                    JoinCase{"Ahmad",
                             {Alif, Hha, Mim, Dal},
                             {{Alif, Isolated}, {Hha, Initial}, {Mim, Medial}, {Dal, Final}}},
                    JoinCase{"Bilal",
                             {Ba, Lam, Alif, Lam},
                             {{Ba, Initial}, {Lam, Final, true}, {Lam, Isolated}}},
                    JoinCase{"LamAlifAlone", {Lam, Alif}, {{Lam, Isolated, true}}},
                    JoinCase{"OneLetter", {Mim}, {{Mim, Isolated}}}, JoinCase{"Empty", {}, {}}),
    [](const auto& p) { return std::string(p.param.title); });

TEST(FormText, PutsAJoinerOnEachSideThatJoins) {
    const std::string zwj = "\u200D", mim = "\u0645";
    EXPECT_EQ(tt::assets::FormText({Mim, Isolated}), mim);
    EXPECT_EQ(tt::assets::FormText({Mim, Initial}), mim + zwj);
    EXPECT_EQ(tt::assets::FormText({Mim, Medial}), zwj + mim + zwj);
    EXPECT_EQ(tt::assets::FormText({Mim, Final}), zwj + mim);
    // The flagged lam stands for lam followed by alif. Final gives only the joiner before it,
    // since alif does not join forward.
    EXPECT_EQ(tt::assets::FormText({Lam, Final, true}), zwj + "\u0644\u0627");
}

} // namespace
