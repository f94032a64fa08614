#include "engine/solvers/AffineSolver.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

TEST(AffineSolverTest, EnciphersAndDeciphersEveryKey) {
    EXPECT_EQ(EncipherAffine({5, 8}, "AFFINE CIPHER"), "IHHWVC SWFRCP");
    EXPECT_EQ(EncipherAffine({1, 3}, "XYZ abc"), "ABC abc");
    const Text text = "DER SCHNELLE BRAUNE FUCHS, 1 ÄPFEL; XYZ";
    for (const int a : AffineFactors) {
        for (int b = 0; b < LetterCount; ++b) {
            const Text cipher = EncipherAffine({a, b}, text);
            EXPECT_EQ(DecipherAffine({a, b}, cipher), text) << a << " " << b;
            const auto table = AffineDecryptionTable({a, b});
            EXPECT_EQ(Text(table.begin(), table.end()),
                      DecipherAffine({a, b}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        }
    }
}

TEST(AffineSolverTest, BreaksRealProseUnderKeysAtTheEdges) {
    const Text plain = testing::GermanProseLetters().substr(4000, 120);
    const AffineKey keys[] = {{1, 0}, {1, 25}, {25, 0}, {25, 25}, {3, 7}, {15, 11}, {21, 1}};
    for (const AffineKey key : keys) {
        // Blanks and line breaks are skipped, as in the table's own score.
        Text cipher = EncipherAffine(key, plain);
        cipher.insert(60, " \n");
        const AffineSolution solution = SolveAffine(cipher, GermanQuadgrams());
        EXPECT_EQ(solution.Key.A, key.A) << key.A << " " << key.B;
        EXPECT_EQ(solution.Key.B, key.B) << key.A << " " << key.B;
        EXPECT_NEAR(solution.Score, GermanQuadgrams().Score(DecipherAffine(solution.Key, cipher)),
                    1e-6 * std::abs(solution.Score));
    }
}

TEST(AffineSolverTest, TiesGoToTheSmallestFactorThenShift) {
    // In a table of AAAA alone, ZZZZZ reads as AAAAA under every key with b = 25 and as a
    // floor quadgram under all others.
    const QuadgramCount counts[] = {{"AAAA", 5}};
    const QuadgramTable table(counts);
    const AffineSolution solution = SolveAffine("ZZZZZ", table);
    EXPECT_EQ(solution.Key.A, 1);
    EXPECT_EQ(solution.Key.B, 25);
    EXPECT_DOUBLE_EQ(solution.Score, table.Score("AAAAA"));

    // Without a quadgram nothing is scored: the key that changes nothing.
    for (const char* text : {"", "ABC", "12 !"}) {
        const AffineSolution none = SolveAffine(text, GermanQuadgrams());
        EXPECT_EQ(none.Key.A, 1) << text;
        EXPECT_EQ(none.Key.B, 0) << text;
    }
}

} // namespace
} // namespace letterstat
