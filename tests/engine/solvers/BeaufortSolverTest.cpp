/*
 * Enciphers German prose under known keys and expects the solver to return the same period and
 * key, with the period left open or given. The solver can be entered with ciphertexts or with a
 * tally of letters negated beforehand, and both ways must agree. Negating turns key minus plain
 * into plain minus key, so each column becomes plaintext under one fixed shift.
 */
#include "engine/solvers/BeaufortSolver.h"

#include "engine/ciphers/CipherTable.h"
#include "engine/counting/LetterTally.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/statistics/ReferenceTable.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <vector>

namespace letterstat {
namespace {

Text Beaufort(const Text& plain, const Text& key) {
    return EncipherText(BeaufortKey{key}, plain);
}

TEST(BeaufortSolverTest, NegatesCapitalsOnly) {
    Text letters = "ABNZ y-7";
    // Works in place and maps letter x to (26 - x) mod 26: B, 1, becomes Z, 25, while A and N
    // stay.
    NegateLetters(letters.data(), letters.size());
    EXPECT_EQ(letters, "AZNB y-7");
}

// The published key of 13 letters on 300 letters, and keys from one letter to the longest
// period (20), down to 15 letters a column; the plaintext comes back through the cipher table.
TEST(BeaufortSolverTest, BreaksRealProse) {
    struct BeaufortKeyCase {
        std::size_t Letters;
        Text Key;
    };
    const BeaufortKeyCase cases[] = {{300, "FORTIFICATION"},
                                     {3000, "GEHEIMNIS"},
                                     {90, "KRYPTO"},
                                     {300, "Q"},
                                     {200, "A"},
                                     {45, "XQJ"},
                                     {600, "SCHLUESSELWORTGEHEIM"}};
    for (const auto& [letters, key] : cases) {
        const Text plain = testing::GermanProseLetters().substr(3000, letters);
        const std::vector<Text> texts{Beaufort(plain, key)};
        const BeaufortSolution solution =
            SolveBeaufort(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
        // A key written twice would decipher just as well, so the plaintext alone would not show
        // that the shortest period was found.
        EXPECT_EQ(solution.Period, static_cast<int>(key.size())) << key;
        EXPECT_EQ(solution.Key, key);
        EXPECT_EQ(DecipherText(BeaufortKey{solution.Key}, texts.front()), plain) << key;
    }
}

// What a caller that streams its input does: the negated letters tallied in pieces.
TEST(BeaufortSolverTest, TallyOfTheNegatedLettersGivesTheSameKey) {
    const std::vector<Text> texts{
        Beaufort(testing::GermanProseLetters().substr(7000, 1000), "QUEENLY")};
    Text negated = texts.front();
    NegateLetters(negated.data(), negated.size());
    LetterTally tally;
    tally.AddLetters(std::string_view(negated).substr(0, 333));
    // 333 is 47 * 7 + 4, so this piece starts inside the key, and the tally has to carry its
    // position over from the call before.
    tally.AddLetters(std::string_view(negated).substr(333));
    tally.EndText();
    const BeaufortSolution streamed =
        SolveBeaufortTally(tally, negated, GermanReference(), GermanQuadgrams(), std::nullopt);
    const BeaufortSolution whole =
        SolveBeaufort(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
    EXPECT_EQ(streamed.Key, "QUEENLY");
    EXPECT_EQ(whole.Key, "QUEENLY");
    EXPECT_EQ(streamed.Periods, whole.Periods);
}

TEST(BeaufortSolverTest, TakesTheGivenPeriodAndEachTextFromItsStart) {
    const Text& prose = testing::GermanProseLetters();
    const Text key = "SCHLUESSEL";
    // 503 letters end three into the ten-letter key, so letters of the second text would fall into
    // the wrong columns if it did not start again at column 0.
    const std::vector<Text> texts{Beaufort(prose.substr(0, 503), key),
                                  Beaufort(prose.substr(5000, 497), key)};
    const BeaufortSolution found =
        SolveBeaufort(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
    EXPECT_EQ(found.Key, key);
    const BeaufortSolution given = SolveBeaufort(texts, GermanReference(), GermanQuadgrams(), 10);
    EXPECT_EQ(given.Period, 10);
    EXPECT_EQ(given.Key, key);
    const BeaufortSolution wrong = SolveBeaufort(texts, GermanReference(), GermanQuadgrams(), 4);
    // 4 is neither a divisor nor a multiple of 10, yet the given period must stand; only the key's
    // length is checked.
    EXPECT_EQ(wrong.Period, 4);
    EXPECT_EQ(wrong.Key.size(), 4u);
}

TEST(BeaufortSolverTest, TextsWithoutEnoughLettersGivePeriodOne) {
    // Too few letters for a single quadgram must still give a key of one letter; which letter is
    // left open.
    for (const std::vector<Text>& texts :
         {std::vector<Text>{}, std::vector<Text>{""}, std::vector<Text>{"", "AB"}}) {
        const BeaufortSolution solution =
            SolveBeaufort(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
        EXPECT_EQ(solution.Period, 1);
        EXPECT_EQ(solution.Key.size(), 1u);
    }
}

} // namespace
} // namespace letterstat
