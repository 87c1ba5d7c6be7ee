/*
 * Checks tt::ComposedName, a strip of up to 28 letter keys whose value is the sum of their Abjad
 * values. Each test builds a name through AddChr and DeleteChr. ExpectHolds then compares its
 * count, value and all 28 slots against a plain vector of keys. Adding fills the next slot, a 29th
 * letter or an unknown key is refused, and deleting moves later letters down. A seeded random run
 * mixes additions and deletions against the same vector model.
 */
#include "core/numerology.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Keys = std::vector<int>;

// Abjad value of key k, for k from 0 to 27; for example key 10 is 20 and key 27 is 1000.
constexpr int Values[28] = {1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  20,  30,  40,  50,
                            60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

// Sums Values over the keys, so {9, 10, 17, 18, 26} gives 10 + 20 + 90 + 100 + 900 = 1120, and all
// 28 keys once give 45 + 450 + 4500 + 1000 = 5995.
int ValueOf(const Keys& keys) {
    int sum = 0;
    for (int k : keys) {
        sum += Values[k];
    }
    return sum;
}

tt::ComposedName Compose(const Keys& keys) {
    tt::ComposedName name;
    for (int k : keys) {
        // A refused key fails the test here rather than quietly giving a shorter name, so callers
        // pass at most 28 keys in 0..27.
        EXPECT_TRUE(name.AddChr(k));
    }
    return name;
}

// The whole observable state: count, value and every one of the 28 slots.
void ExpectHolds(const tt::ComposedName& name, const Keys& keys) {
    EXPECT_EQ(name.LetterCount(), keys.size());
    EXPECT_EQ(name.NameValue(), ValueOf(keys));
    for (int s = 0; s < 28; ++s) {
        // Slots past the count must read NoLetter, which catches a stale key left behind after a
        // deletion.
        const int expected = s < static_cast<int>(keys.size()) ? keys[s] : tt::NoLetter;
        EXPECT_EQ(name.FindPic(s), expected) << "slot " << s;
    }
}

Keys AllLettersOnce() {
    Keys keys;
    for (int k = 0; k < 28; ++k) {
        keys.push_back(k);
    }
    return keys;
}

TEST(ComposedName, StartsEmpty) {
    const tt::ComposedName name;
    ExpectHolds(name, {});
}

TEST(ComposedName, SlotsOutsideTheStripHoldNoLetter) {
    const tt::ComposedName name = Compose(AllLettersOnce());
    EXPECT_EQ(name.FindPic(-1), tt::NoLetter);
    EXPECT_EQ(name.FindPic(28), tt::NoLetter);
}

TEST(ComposedName, AddingFillsSlotsInOrder) {
    const std::pair<Keys, int> cases[] = {
        {{0}, 1},        {{0, 1, 2}, 6},           {{27}, 1000}, {{9, 10, 17, 18, 26}, 1120},
        {{3, 3, 3}, 12}, {AllLettersOnce(), 5995},
    };
    for (const auto& [keys, value] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        const tt::ComposedName name = Compose(keys);
        ExpectHolds(name, keys);
        EXPECT_EQ(name.NameValue(), value);
    }
}

TEST(ComposedName, TwentyNinthLetterIsIgnored) {
    // Keys(28, 27) is 28 copies of key 27, so the value is 28 × 1000 = 28000.
    tt::ComposedName name = Compose(Keys(28, 27));
    EXPECT_EQ(name.NameValue(), 28000);
    EXPECT_EQ(name.LetterCount(), 28);
    // A full name refuses both a repeat of its key and a different key, and its state stays as it
    // was.
    EXPECT_FALSE(name.AddChr(27));
    EXPECT_FALSE(name.AddChr(0));
    ExpectHolds(name, Keys(28, 27));
}

TEST(ComposedName, UnknownKeysAreRejected) {
    tt::ComposedName name = Compose({4, 5});
    EXPECT_FALSE(name.AddChr(-1));
    EXPECT_FALSE(name.AddChr(28));
    EXPECT_FALSE(name.AddChr(tt::NoLetter));
    ExpectHolds(name, {4, 5});
}

struct DeleteCase {
    const char* what;
    Keys before;
    int slot;
    Keys after;
};

// Takes the keys by value so the caller's list is untouched; slot must lie in 0..size-1.
Keys Without(Keys keys, int slot) {
    keys.erase(keys.begin() + slot);
    return keys;
}

const DeleteCase DeleteCases[] = {
    {"first of three", {0, 1, 2}, 0, {1, 2}},
    {"middle of three", {0, 1, 2}, 1, {0, 2}},
    {"last of three", {0, 1, 2}, 2, {0, 1}},
    {"only letter", {27}, 0, {}},
    {"one of repeated letters", {5, 5, 5}, 1, {5, 5}},
    {"repeat among others", {3, 7, 3, 7, 3}, 2, {3, 7, 7, 3}},
    {"first of a full name", AllLettersOnce(), 0, Without(AllLettersOnce(), 0)},
    {"middle of a full name", AllLettersOnce(), 13, Without(AllLettersOnce(), 13)},
    {"last of a full name", AllLettersOnce(), 27, Without(AllLettersOnce(), 27)},
    {"ghayn of a full ghayn name", Keys(28, 27), 5, Keys(27, 27)},
};

TEST(ComposedName, DeletingMovesLaterLettersDown) {
    for (const DeleteCase& c : DeleteCases) {
        SCOPED_TRACE(c.what);
        tt::ComposedName name = Compose(c.before);
        name.DeleteChr(c.slot);
        ExpectHolds(name, c.after);
    }
}

TEST(ComposedName, FullNameTakesALetterAgainAfterADeletion) {
    tt::ComposedName name = Compose(AllLettersOnce());
    name.DeleteChr(10);
    // After the deletion the name holds 27 letters, so the new key goes to the end (slot 27), not
    // back into slot 10.
    EXPECT_TRUE(name.AddChr(10));
    Keys expected = Without(AllLettersOnce(), 10);
    expected.push_back(10);
    ExpectHolds(name, expected);
}

// The strip never offers an empty slot, but a stray call must not take a
// value away from the name.
TEST(ComposedName, DeletingAnEmptySlotChangesNothing) {
    tt::ComposedName name = Compose({1, 2});
    // Slots 2 and 27 lie inside the strip but are empty; -1 and 28 lie outside it.
    for (int slot : {2, 27, -1, 28}) {
        name.DeleteChr(slot);
        ExpectHolds(name, {1, 2});
    }
    tt::ComposedName empty;
    empty.DeleteChr(0);
    ExpectHolds(empty, {});
}

std::uint32_t TestSeed() {
    // Setting TT_TEST_SEED repeats a failing run; a value strtoul cannot read gives seed 0.
    if (const char* env = std::getenv("TT_TEST_SEED")) {
        return static_cast<std::uint32_t>(std::strtoul(env, nullptr, 10));
    }
    return std::random_device{}();
}

// Long mixed runs of additions and deletions against a plain list of keys.
TEST(ComposedName, RandomEditsAgreeWithAPlainList) {
    const std::uint32_t seed = TestSeed();
    SCOPED_TRACE(testing::Message()
                 << "seed " << seed << " (rerun with TT_TEST_SEED=" << seed << ")");
    std::mt19937 rng(seed);
    tt::ComposedName name;
    Keys model;
    for (int step = 0; step < 5000; ++step) {
        // An empty model forces an addition, so the modulo by model.size() on the delete path
        // never divides by zero.
        const bool add = model.empty() || rng() % 2 == 0;
        if (add) {
            const int k = static_cast<int>(rng() % 28);
            // The name must refuse an addition exactly when the model already holds 28 keys, and
            // the model grows only when the name accepted.
            EXPECT_EQ(name.AddChr(k), model.size() < 28);
            if (model.size() < 28) {
                model.push_back(k);
            }
        } else {
            const int slot = static_cast<int>(rng() % model.size());
            name.DeleteChr(slot);
            model.erase(model.begin() + slot);
        }
        ExpectHolds(name, model);
        // Stops at the first step where name and model part, so the failure names that step
        // instead of repeating over the remaining steps.
        if (testing::Test::HasFailure()) {
            FAIL() << "diverged at step " << step;
        }
    }
}

} // namespace
