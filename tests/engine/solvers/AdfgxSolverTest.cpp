#include "engine/solvers/AdfgxSolver.h"

#include "engine/ciphers/AdfgxCipher.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/ciphers/TranspositionKey.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/words/GermanWords.h"
#include "tests/support/GermanProse.h"
#include "tests/support/TickingClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace letterstat {
namespace {

using testing::GermanProseLetters;

using testing::TickingClock;

AdfgxSettings Frozen(TickingClock& clock) {
    AdfgxSettings settings;
    settings.Now = clock.Reader();
    return settings;
}

PlayfairKey SquareOf(std::string_view letters) {
    PlayfairKey key;
    std::copy(letters.begin(), letters.end(), key.Square.begin());
    return key;
}

Text WithoutJ(Text plain) {
    std::replace(plain.begin(), plain.end(), 'J', 'I');
    return plain;
}

// Whether the key is one the cipher takes: a square of the 25 letters without J and an order.
bool IsAdfgxKey(const AdfgxKey& key) {
    std::string letters(key.Square.Square.begin(), key.Square.Square.end());
    std::sort(letters.begin(), letters.end());
    return letters == "ABCDEFGHIKLMNOPQRSTUVWXYZ" && IsColumnOrder(key.Order);
}

// An odd number of columns tried in every order, an even one whose pairs of columns must be put
// in order by the plaintext, and one found by climbing; the last row short or full.
TEST(AdfgxSolverTest, BreaksRealProseWithTheColumnsNotGiven) {
    struct AdfgxCase {
        TranspositionKey Order;
        std::size_t Start;
        std::size_t Length;
    };
    const AdfgxCase cases[] = {
        {{2, 0, 4, 1, 3}, 1203, 240},
        {{5, 1, 7, 3, 0, 6, 2, 4}, 20512, 256},
        {{9, 3, 0, 7, 10, 1, 5, 8, 2, 6, 4}, 36200, 300},
    };
    const PlayfairKey square = SquareOf("QWERTZUIOPASDFGHKLYXCVBNM");
    for (const AdfgxCase& c : cases) {
        const Text plain = GermanProseLetters().substr(c.Start, c.Length);
        const Text cipher = EncipherText(AdfgxKey{square, c.Order}, plain);
        TickingClock clock;
        const AdfgxSolution solution =
            SolveAdfgx(cipher, GermanQuadgrams(), GermanWords(), Frozen(clock));
        const Text found = DecipherText(solution.Key, cipher);
        EXPECT_EQ(found, WithoutJ(plain)) << c.Order.size();
        EXPECT_EQ(solution.Key.Order.size(), c.Order.size());
        EXPECT_FALSE(solution.OutOfTime);
        EXPECT_GT(solution.Restarts, 0u);
        EXPECT_NEAR(solution.Score, GermanQuadgrams().Score(found),
                    1e-6 * std::abs(solution.Score));
    }
}

// Blanks, line breaks and other letters between the groups are not part of the ciphertext.
TEST(AdfgxSolverTest, SkipsEverythingButTheFiveLetters) {
    const Text plain = GermanProseLetters().substr(5000, 200);
    const Text cipher =
        EncipherText(AdfgxKey{SquareOf("PLAYFIRBCDEGHKMNOQSTUVWXZ"), {3, 0, 2, 5, 1, 4, 6}}, plain);
    std::string grouped;
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        grouped += cipher[i];
        grouped += i % 5 == 4 ? (i % 50 == 49 ? "\r\n" : " ") : "";
    }
    grouped += "\n-- Ende, b\xFC";
    TickingClock plainClock;
    TickingClock groupedClock;
    const AdfgxSolution alone =
        SolveAdfgx(cipher, GermanQuadgrams(), GermanWords(), Frozen(plainClock));
    const AdfgxSolution spaced =
        SolveAdfgx(grouped, GermanQuadgrams(), GermanWords(), Frozen(groupedClock));
    EXPECT_EQ(DecipherText(alone.Key, cipher), WithoutJ(plain));
    EXPECT_EQ(spaced.Key.Square.Square, alone.Key.Square.Square);
    EXPECT_EQ(spaced.Key.Order, alone.Key.Order);
}

// Whatever the text, the key found is one the cipher takes: too short, odd, of one letter, of
// letters that are not coordinates, or random coordinates.
TEST(AdfgxSolverTest, GivesAUsableKeyForAnyText) {
    std::string random;
    SplitMix64 generator(9);
    for (int i = 0; i < 101; ++i) {
        random += AdfgxLetters[generator.Below(5)];
    }
    const std::string texts[] = {"",
                                 "AD",
                                 "ADFGXAD",
                                 "ADFGXADF",
                                 std::string(120, 'A'),
                                 "HALLO WELT",
                                 random,
                                 std::string("\0\xFF\x80GX", 5)};
    for (const std::string& text : texts) {
        TickingClock clock;
        // A short search: a text without German in it gives nothing to find, only a key to check.
        AdfgxSettings settings = Frozen(clock);
        settings.StableRestarts = 4;
        settings.ConfirmingClimbs = 1;
        settings.ExhaustiveColumns = 5;
        settings.Contenders = 1;
        const AdfgxSolution solution = SolveAdfgx(text, GermanQuadgrams(), GermanWords(), settings);
        EXPECT_TRUE(IsAdfgxKey(solution.Key)) << text.size();
    }
}

// A clock that runs past the budget at once ends the search by time, still with a usable key;
// no time at all the same.
TEST(AdfgxSolverTest, EndsByTheTimeBudget) {
    const Text plain = GermanProseLetters().substr(9000, 250);
    const Text cipher = EncipherText(
        AdfgxKey{SquareOf("ZYXWVUTSRQPONMLKIHGFEDCBA"), {4, 8, 1, 10, 2, 0, 7, 3, 9, 5, 6}}, plain);
    for (const double seconds : {0.0, 1.0}) {
        TickingClock clock{std::chrono::milliseconds(200)};
        AdfgxSettings settings = Frozen(clock);
        settings.Seconds = seconds;
        const AdfgxSolution solution =
            SolveAdfgx(cipher, GermanQuadgrams(), GermanWords(), settings);
        EXPECT_TRUE(solution.OutOfTime) << seconds;
        EXPECT_TRUE(IsAdfgxKey(solution.Key)) << seconds;
        EXPECT_LT(clock.Readings, 200) << seconds;
    }
}

} // namespace
} // namespace letterstat
