/*
 * Checks that SolveTransposition finds the column order, the number of columns and the score of
 * ciphertext whose key the test knows. The first three tests cut windows from the German prose,
 * encipher them with EncipherColumns, solve them under the settings from Frozen and compare the
 * result with the key and with a quadgram score worked out separately. Fixed seeds and a clock
 * owned by the test keep the runs repeatable. The last two tests cover a search cut short by time
 * and texts with very few letters or none.
 */
#include "engine/solvers/TranspositionSolver.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "tests/support/GermanProse.h"
#include "tests/support/TickingClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <utility>
#include <vector>

namespace letterstat {
namespace {

using testing::GermanProseLetters;

// Shuffles 0 to n - 1 from the top down, swapping each place with one at or below it. The bound i
// + 1 lets a place keep its own value; with i alone, orders that leave a column in its place would
// never come up.
TranspositionKey RandomOrder(SplitMix64& random, int n) {
    TranspositionKey key(static_cast<std::size_t>(n));
    std::iota(key.begin(), key.end(), 0);
    for (int i = n - 1; i > 0; --i) {
        std::swap(key[static_cast<std::size_t>(i)],
                  key[random.Below(static_cast<std::uint64_t>(i) + 1)]);
    }
    return key;
}

using testing::TickingClock;

// Hands the test's own clock to the solver, so that the time limit does not hang on the speed of
// the machine. A test that needs another limit changes the returned settings.
TranspositionSettings Frozen(TickingClock& clock, std::uint64_t seed = 1) {
    TranspositionSettings settings;
    settings.Seed = seed;
    settings.Now = clock.Reader();
    return settings;
}

// Few columns are tried in every order, many are climbed; the last row short or full.
TEST(TranspositionSolverTest, BreaksRealProseWithAndWithoutTheColumnsGiven) {
    struct Case {
        int Columns;
        std::size_t Length;
    };
    // 100 letters in 3 columns and 341 in 17 leave a single letter in the last row; 160 in 8 and
    // 240 in 12 fill exactly 20 rows.
    const Case cases[] = {{3, 100}, {8, 160}, {12, 240}, {17, 341}};
    SplitMix64 random(31);
    for (const Case& c : cases) {
        const Text plain = GermanProseLetters().substr(7000 + c.Length * 3, c.Length);
        const TranspositionKey key = RandomOrder(random, c.Columns);
        // Blanks are skipped: the columns hold the letters alone.
        Text cipher = EncipherColumns(key, plain);
        cipher.insert(10, " \n");
        for (const std::optional<int> given :
             {std::optional<int>(c.Columns), std::optional<int>()}) {
            TickingClock clock;
            const std::vector<Text> texts{cipher};
            const TranspositionSolution solution =
                SolveTransposition(texts, GermanQuadgrams(), given, Frozen(clock));
            EXPECT_EQ(solution.Columns, c.Columns) << c.Columns << " " << given.has_value();
            EXPECT_EQ(solution.Key, key) << c.Columns << " " << given.has_value();
            EXPECT_FALSE(solution.OutOfTime);
            // The expected score comes from the returned key and the cipher without blanks. The
            // tolerance is relative because the score is a sum over the whole text.
            EXPECT_NEAR(
                solution.Score,
                GermanQuadgrams().Score(DecipherColumns(solution.Key, EncipherColumns(key, plain))),
                1e-6 * std::abs(solution.Score));
        }
    }
}

// When the column that ends the short last row is read just before the last column, the same
// ciphertext also reads as the plaintext with its last letter put in front; in these windows that
// text has the higher quadgram sum, and the right one must still win, tried in every order or
// climbed.
TEST(TranspositionSolverTest, TellsThePlaintextFromItselfTurnedRoundByALetter) {
    struct TurnedWindow {
        std::size_t Start;
        std::size_t Length;
        TranspositionKey Key; // column Length % n - 1 read just before column n - 1
    };
    // 54 letters in 5 columns end in column 3, which the first key reads just before column 4; 170
    // letters in 11 columns end in column 4, read just before column 10. The starts belong to this
    // prose and this quadgram table.
    const TurnedWindow cases[] = {{9522, 54, {2, 0, 3, 4, 1}},
                                  {11259, 170, {7, 2, 9, 4, 10, 0, 5, 1, 8, 3, 6}}};
    for (const TurnedWindow& c : cases) {
        const Text plain = GermanProseLetters().substr(c.Start, c.Length);
        const Text turned = plain.back() + plain.substr(0, plain.size() - 1);
        const Text cipher = EncipherColumns(c.Key, plain);
        TranspositionKey turnedKey = c.Key;
        // Turning moves each letter one place on, so the letters of column c go to column c + 1
        // and those of the last column to column 0: {2, 0, 3, 4, 1} becomes {3, 1, 4, 0, 2}.
        for (int& column : turnedKey) {
            column = (column + 1) % static_cast<int>(c.Key.size());
        }
        // These two assertions prove that the window still poses the problem; if the prose or the
        // table changes, they fail before the solver is judged.
        ASSERT_EQ(EncipherColumns(turnedKey, turned), cipher) << c.Start;
        ASSERT_GT(GermanQuadgrams().Score(turned), GermanQuadgrams().Score(plain)) << c.Start;
        TickingClock clock;
        const std::vector<Text> texts{cipher};
        const TranspositionSolution solution = SolveTransposition(
            texts, GermanQuadgrams(), static_cast<int>(c.Key.size()), Frozen(clock));
        EXPECT_EQ(solution.Key, c.Key) << c.Start;
        EXPECT_NEAR(solution.Score, GermanQuadgrams().Score(plain),
                    1e-6 * std::abs(solution.Score));
    }
}

TEST(TranspositionSolverTest, EachTextIsTransposedOnItsOwn) {
    const Text& prose = GermanProseLetters();
    const TranspositionKey key{4, 9, 0, 7, 2, 10, 5, 1, 8, 3, 6};
    // Both lengths leave 7 letters in the last row of 11 columns (13 * 11 + 7 and 8 * 11 + 7).
    // Joined, the 245 letters would leave 3, and the columns would be cut at the wrong places.
    const std::vector<Text> plains{prose.substr(100, 150), prose.substr(9000, 95)};
    const std::vector<Text> texts{EncipherColumns(key, plains[0]), EncipherColumns(key, plains[1])};
    TickingClock clock;
    const TranspositionSolution solution =
        SolveTransposition(texts, GermanQuadgrams(), std::nullopt, Frozen(clock));
    EXPECT_EQ(solution.Key, key);
    EXPECT_NEAR(solution.Score,
                GermanQuadgrams().Score(plains[0]) + GermanQuadgrams().Score(plains[1]),
                1e-6 * std::abs(solution.Score));
}

TEST(TranspositionSolverTest, SameSeedSameSearch) {
    SplitMix64 random(4);
    const TranspositionKey key = RandomOrder(random, 13);
    const std::vector<Text> texts{EncipherColumns(key, GermanProseLetters().substr(30000, 200))};
    TickingClock first;
    TickingClock second;
    const TranspositionSolution a =
        SolveTransposition(texts, GermanQuadgrams(), 13, Frozen(first, 77));
    const TranspositionSolution b =
        SolveTransposition(texts, GermanQuadgrams(), 13, Frozen(second, 77));
    EXPECT_EQ(a.Key, b.Key);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.Restarts, b.Restarts);
    // Without a restart the equal results above would say little about the seed.
    EXPECT_GT(a.Restarts, 0u);
}

TEST(TranspositionSolverTest, StopsWhenTheTimeRunsOutWithAnOrderAllTheSame) {
    const std::vector<Text> texts{GermanProseLetters().substr(0, 400)};
    // Four steps of 300 milliseconds already pass the limit of 1 second set below, so the test
    // need not wait for real time.
    TickingClock clock{std::chrono::milliseconds(300)};
    TranspositionSettings settings = Frozen(clock);
    settings.Seconds = 1;
    const TranspositionSolution solution =
        SolveTransposition(texts, GermanQuadgrams(), std::nullopt, settings);
    EXPECT_TRUE(solution.OutOfTime);
    EXPECT_TRUE(IsColumnOrder(solution.Key));
    EXPECT_EQ(solution.Key.size(), static_cast<std::size_t>(solution.Columns));
    // Also a climb cut short gives a whole order.
    TickingClock climbing{std::chrono::milliseconds(300)};
    const TranspositionSolution cut =
        SolveTransposition(texts, GermanQuadgrams(), 15, Frozen(climbing));
    EXPECT_TRUE(IsColumnOrder(cut.Key));
}

TEST(TranspositionSolverTest, FewLettersTryTwoColumnsAndNoneGiveNoKey) {
    TickingClock clock;
    const std::vector<Text> none{"", "123"};
    EXPECT_EQ(SolveTransposition(none, GermanQuadgrams(), std::nullopt, Frozen(clock)).Columns, 0);
    const std::vector<Text> few{"EIN"};
    const TranspositionSolution two =
        SolveTransposition(few, GermanQuadgrams(), std::nullopt, Frozen(clock));
    EXPECT_EQ(two.Columns, 2);
    EXPECT_TRUE(IsColumnOrder(two.Key));
    // Seven letters leave three rows in three columns at most.
    const std::vector<Text> seven{EncipherColumns({2, 0, 1}, "DERHUND")};
    const TranspositionSolution three =
        SolveTransposition(seven, GermanQuadgrams(), std::nullopt, Frozen(clock));
    // Only the upper limit is checked, because so few letters do not settle which order scores
    // best.
    EXPECT_LE(three.Columns, 3);
}

} // namespace
} // namespace letterstat
