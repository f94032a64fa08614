#include "engine/solvers/PlayfairSolver.h"

#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/KeyWords.h"
#include "engine/ciphers/SplitMix64.h"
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

PlayfairSettings Frozen(TickingClock& clock, std::uint64_t seed = 1) {
    PlayfairSettings settings;
    settings.Seed = seed;
    settings.Now = clock.Reader();
    return settings;
}

// A short search, for the tests that compare two searches rather than break a cipher.
PlayfairSettings Brief(TickingClock& clock, std::uint64_t seed = 1) {
    PlayfairSettings settings = Frozen(clock, seed);
    settings.Steps = 20000;
    settings.MostRuns = 3;
    return settings;
}

PlayfairSolution Solve(std::string_view cipher, const PlayfairSettings& settings) {
    return SolvePlayfair(cipher, GermanQuadgrams(), GermanWords(), settings);
}

std::string Letters(const PlayfairKey& key) {
    return std::string(key.Square.begin(), key.Square.end());
}

// A keyword square and a random one; the plaintext comes back with its fillers, and of the 25
// squares that encipher alike the keyword square is the one returned.
TEST(PlayfairSolverTest, BreaksRealProseAndReturnsTheKeywordSquare) {
    SplitMix64 random(5);
    const CipherKey keys[] = {KeywordSquare("SCHLUESSELWORT"),
                              CipherOf(CipherKind::Playfair).RandomKey(random)};
    std::size_t start = 3000;
    for (const CipherKey& key : keys) {
        const Text plain = GermanProseLetters().substr(start, 200);
        start += 5000;
        const Text cipher = EncipherText(key, plain);
        TickingClock clock;
        const PlayfairSolution solution = Solve(cipher, Frozen(clock));
        EXPECT_EQ(DecipherText(solution.Key, cipher), DecipherText(key, cipher));
        EXPECT_FALSE(solution.OutOfTime);
        EXPECT_GE(solution.Restarts, 1);
        EXPECT_NEAR(solution.Score, GermanQuadgrams().Score(DecipherText(solution.Key, cipher)),
                    1e-3);
        if (&key == &keys[0]) {
            EXPECT_EQ(Letters(solution.Key), Letters(std::get<PlayfairKey>(key)));
        }
    }
}

// Bytes other than capitals are skipped, J is read as I and an odd last letter is left out, so
// each of these gives the search of the plain ciphertext.
TEST(PlayfairSolverTest, ReadsOnlyThePairsOfCapitals) {
    const CipherKey key = KeywordSquare("GEHEIMNIS");
    const Text cipher = EncipherText(key, GermanProseLetters().substr(9000, 180));
    TickingClock clock;
    const PlayfairSolution plain = Solve(cipher, Brief(clock));
    std::string withJ = cipher;
    std::replace(withJ.begin(), withJ.end(), 'I', 'J');
    for (const std::string& variant :
         {cipher.substr(0, 40) + " \n-" + cipher.substr(40), withJ, cipher + "K"}) {
        TickingClock again;
        const PlayfairSolution solution = Solve(variant, Brief(again));
        EXPECT_EQ(Letters(solution.Key), Letters(plain.Key)) << variant;
        EXPECT_EQ(solution.Restarts, plain.Restarts) << variant;
    }
}

// Too few letters for a quadgram: the square of the alphabet, without a search.
TEST(PlayfairSolverTest, TooShortGivesTheAlphabetSquare) {
    for (const std::string_view text : {"", "AB", "ABC", "ab cd", "\xC4\xD6"}) {
        TickingClock clock;
        const PlayfairSolution solution = Solve(text, Frozen(clock));
        EXPECT_EQ(Letters(solution.Key), "ABCDEFGHIKLMNOPQRSTUVWXYZ") << text;
        EXPECT_EQ(solution.Restarts, 0) << text;
    }
}

TEST(PlayfairSolverTest, SameSeedSameSearch) {
    SplitMix64 random(8);
    const Text cipher = EncipherText(CipherOf(CipherKind::Playfair).RandomKey(random),
                                     GermanProseLetters().substr(15000, 90));
    TickingClock first, second, other;
    const PlayfairSolution a = Solve(cipher, Brief(first, 7));
    const PlayfairSolution b = Solve(cipher, Brief(second, 7));
    const PlayfairSolution c = Solve(cipher, Brief(other, 8));
    EXPECT_EQ(Letters(a.Key), Letters(b.Key));
    EXPECT_EQ(a.Restarts, b.Restarts);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_NE(Letters(a.Key), Letters(c.Key));
}

// A clock that runs fast ends the search within its first walk, still with a whole square.
TEST(PlayfairSolverTest, StopsWhenTheTimeRunsOutWithASquareAllTheSame) {
    const Text cipher =
        EncipherText(KeywordSquare("ZEITNOT"), GermanProseLetters().substr(20000, 150));
    TickingClock clock{std::chrono::milliseconds(500)};
    const PlayfairSolution solution = Solve(cipher, Frozen(clock));
    EXPECT_TRUE(solution.OutOfTime);
    EXPECT_EQ(solution.Restarts, 1);
    std::string letters = Letters(solution.Key);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "ABCDEFGHIKLMNOPQRSTUVWXYZ");
}

} // namespace
} // namespace letterstat
