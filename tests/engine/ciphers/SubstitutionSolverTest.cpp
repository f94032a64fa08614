/*
 * Runs the solver on German prose enciphered under random keys and checks the key it finds, its
 * score, its repeatability and the conditions that end the search. EncryptedWindow supplies the
 * ciphertext along with the plain text, so the result can be measured against the truth. Quadgram
 * scores rate how German a decryption looks, and higher is better. The search ends by its restarts
 * or by its time budget, and tests that need the same result each time must not be ended by the
 * clock.
 */
#include "engine/ciphers/SubstitutionSolver.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace letterstat {
namespace {

using testing::AgreeingShare;
using testing::GermanProseLetters;

// A window of the prose and its encryption under a key drawn from the seed.
struct Encrypted {
    Text Plain;
    Text Cipher;
};

// Start, length and seed fix both the window and the key, so each test works on the same
// ciphertext in every run.
Encrypted EncryptedWindow(std::size_t start, std::size_t length, std::uint64_t seed) {
    SplitMix64 random(seed);
    const Text plain = GermanProseLetters().substr(start, length);
    return {plain, ApplySubstitution(testing::RandomKey(random), plain)};
}

TEST(SubstitutionSolverTest, BreaksRealProse) {
    for (const std::size_t length : {400u, 3000u}) {
        const Encrypted window = EncryptedWindow(5000, length, 11);
        const SubstitutionSolution solution =
            SolveSubstitution(window.Cipher, GermanQuadgrams(), {});
        EXPECT_TRUE(IsPermutation(solution.Key));
        // A share is enough, because rare letters give the score little to go by: with 400
        // letters, up to 20 may be wrong.
        EXPECT_GE(AgreeingShare(ApplySubstitution(solution.Key, window.Cipher), window.Plain), 0.95)
            << length;
    }
}

TEST(SubstitutionSolverTest, ScoreIsThatOfTheDecryption) {
    // Blanks and line breaks in the ciphertext are skipped, as in the table's own score.
    const Encrypted window = EncryptedWindow(9000, 300, 5);
    const Text spaced = window.Cipher.substr(0, 100) + " \n" + window.Cipher.substr(100);
    const SubstitutionSolution solution = SolveSubstitution(spaced, GermanQuadgrams(), {});
    // The solver was given the text with blanks but is compared with the score of the text without
    // them. The tolerance allows for rounding when many terms are summed in a different order.
    EXPECT_NEAR(solution.Score,
                GermanQuadgrams().Score(ApplySubstitution(solution.Key, window.Cipher)), 1e-6);
    // The true plain text is one of the possible decryptions, so a search that found the top
    // cannot score lower. It may score higher, as the best quadgrams need not belong to the true
    // text.
    EXPECT_GE(solution.Score, GermanQuadgrams().Score(window.Plain) - 1e-6);
}

TEST(SubstitutionSolverTest, SameSeedSameSearch) {
    const Encrypted window = EncryptedWindow(20000, 250, 3);
    SubstitutionSettings settings;
    settings.Seed = 42;
    settings.Seconds = 120; // ended by the restarts, also in a slow sanitizer build
    const SubstitutionSolution first =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), settings);
    const SubstitutionSolution second =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), settings);
    // A search cut off by the clock could stop after a different number of restarts each time, and
    // the comparisons below would then mean nothing.
    ASSERT_FALSE(first.OutOfTime);
    EXPECT_EQ(first.Key, second.Key);
    EXPECT_EQ(first.Score, second.Score);
    EXPECT_EQ(first.Restarts, second.Restarts);
}

TEST(SubstitutionSolverTest, StopsWhenConfirmedOrStableOrOutOfTime) {
    const Encrypted window = EncryptedWindow(0, 2000, 8);
    SubstitutionSettings confirming;
    confirming.ConfirmingClimbs = 3;
    const SubstitutionSolution confirmed =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), confirming);
    EXPECT_FALSE(confirmed.OutOfTime);
    EXPECT_GE(confirmed.Restarts, 3u);
    EXPECT_LT(confirmed.Restarts, 40u); // a long text reaches its top in most climbs

    SubstitutionSettings stable;
    stable.StableRestarts = 1;
    // Puts the other condition out of reach, so that the search ends through StableRestarts. At
    // least two restarts are needed, one to set a best result and one that does not improve on it.
    stable.ConfirmingClimbs = 1000;
    const Number restarts = SolveSubstitution(window.Cipher, GermanQuadgrams(), stable).Restarts;
    EXPECT_GE(restarts, 2u);
    EXPECT_LE(restarts, 6u);

    SubstitutionSettings hurried;
    hurried.Seconds = 0.05;
    // With both counts out of reach, only the time budget can end this search. It must still
    // return a usable key, and the limit of one second leaves ample room above the 0.05 seconds
    // allowed.
    hurried.StableRestarts = 1000000;
    hurried.ConfirmingClimbs = 1000000;
    const auto start = std::chrono::steady_clock::now();
    const SubstitutionSolution timed = SolveSubstitution(window.Cipher, GermanQuadgrams(), hurried);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(timed.OutOfTime);
    EXPECT_TRUE(IsPermutation(timed.Key));
    EXPECT_LT(seconds, 1.0);
}

TEST(SubstitutionSolverTest, TakesAnyTimeBudget) {
    const Encrypted window = EncryptedWindow(12000, 300, 4);
    struct BudgetCase {
        double Seconds;
        bool OutOfTime;
    };
    // The first two budgets are too large for a 64-bit count of clock ticks, so they must act as
    // no limit instead of overflowing. NaN is neither above nor below any number and has to count
    // as no time at all, like zero and negative budgets.
    const BudgetCase cases[] = {{1e300, false},
                                {std::numeric_limits<double>::infinity(), false},
                                {0, true},
                                {-5, true},
                                {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto& [seconds, outOfTime] : cases) {
        SubstitutionSettings settings;
        settings.Seconds = seconds;
        // Ends the searches with a practically endless budget after a few restarts.
        settings.StableRestarts = 5;
        const SubstitutionSolution solution =
            SolveSubstitution(window.Cipher, GermanQuadgrams(), settings);
        EXPECT_EQ(solution.OutOfTime, outOfTime) << seconds;
        EXPECT_TRUE(IsPermutation(solution.Key)) << seconds;
    }
}

TEST(SubstitutionSolverTest, TextsWithoutAQuadgramKeepTheIdentity) {
    // None of these has four capital letters, even with blanks skipped, and small letters do not
    // count. With nothing to score, no climb is started and the key stays as it was.
    for (const std::string_view text : {"", "ABC", "A B C", "abcdef", "12345 !"}) {
        const SubstitutionSolution solution = SolveSubstitution(text, GermanQuadgrams(), {});
        EXPECT_EQ(solution.Key, IdentityKey()) << text;
        EXPECT_EQ(solution.Score, 0) << text;
        EXPECT_EQ(solution.Restarts, 0u) << text;
    }
}

} // namespace
} // namespace letterstat
