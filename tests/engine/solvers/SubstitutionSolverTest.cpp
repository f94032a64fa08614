#include "engine/solvers/SubstitutionSolver.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/words/GermanWords.h"
#include "engine/words/WordTable.h"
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

Encrypted EncryptedWindow(std::size_t start, std::size_t length, std::uint64_t seed) {
    SplitMix64 random(seed);
    const Text plain = GermanProseLetters().substr(start, length);
    return {plain, ApplySubstitution(testing::RandomKey(random), plain)};
}

// A clock that moves on by a step at each reading and counts its readings; a step of 0 stands
// still, so that only the restarts end a search, however slow the build.
struct SteppingClock {
    std::chrono::steady_clock::duration Step{};
    int Readings = 0;

    SearchClock Reader() {
        return [this] { return std::chrono::steady_clock::time_point() + Step * Readings++; };
    }
};

TEST(SubstitutionSolverTest, BreaksRealProse) {
    for (const std::size_t length : {400u, 3000u}) {
        const Encrypted window = EncryptedWindow(5000, length, 11);
        const SubstitutionSolution solution =
            SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), {});
        EXPECT_TRUE(IsPermutation(solution.Key));
        EXPECT_GE(AgreeingShare(ApplySubstitution(solution.Key, window.Cipher), window.Plain), 0.95)
            << length;
    }
}

TEST(SubstitutionSolverTest, WordsChooseTheKeyOfAShortText) {
    // By quadgrams a wrong key of these 80 letters scores best ("WUNDERZUGENAMGELBKOFFER" for
    // "PANZERWAGENUMGELDKOFFER"); a table without words reads every letter alike, so that only
    // the quadgrams count.
    const Encrypted window = EncryptedWindow(4500, 80, 4500);
    const WordTable none(std::span<const WordCount>{}, 0.0f);
    SteppingClock frozen;
    SubstitutionSettings settings;
    settings.Now = frozen.Reader();
    const SubstitutionSolution quadgrams =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), none, settings);
    const SubstitutionSolution words =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), settings);
    EXPECT_LT(AgreeingShare(ApplySubstitution(quadgrams.Key, window.Cipher), window.Plain), 0.9);
    EXPECT_EQ(ApplySubstitution(words.Key, window.Cipher), window.Plain);
    // The score stays the quadgram score of the key chosen, below that of the wrong key; the
    // combined score ranks them the other way.
    EXPECT_NEAR(words.Score, GermanQuadgrams().Score(window.Plain), 1e-6);
    EXPECT_LT(words.Score, quadgrams.Score);
    EXPECT_GT(SubstitutionFitness(window.Plain, GermanQuadgrams(), GermanWords()),
              SubstitutionFitness(ApplySubstitution(quadgrams.Key, window.Cipher),
                                  GermanQuadgrams(), GermanWords()));
}

TEST(SubstitutionSolverTest, KicksReachTheKeyOfAShortTextThatPolishingMisses) {
    // Polished tops alone read these 50 letters as "...FRAUGELBETEIHRAUTOALSDESTOHLE".
    const Encrypted window = EncryptedWindow(4000, 50, 4000);
    SteppingClock frozen;
    SubstitutionSettings unkicked;
    unkicked.KickedTops = 0;
    unkicked.Now = frozen.Reader();
    const SubstitutionSolution polished =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), unkicked);
    EXPECT_NE(ApplySubstitution(polished.Key, window.Cipher), window.Plain);
    EXPECT_EQ(polished.Kicks, 0u);

    SubstitutionSettings settings;
    settings.Now = frozen.Reader();
    const SubstitutionSolution kicked =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), settings);
    EXPECT_EQ(ApplySubstitution(kicked.Key, window.Cipher), window.Plain);
    EXPECT_GE(kicked.Kicks, settings.StableKicks);
}

TEST(SubstitutionSolverTest, AConfirmedTopThatWordsKeepIsNotKicked) {
    const Encrypted window = EncryptedWindow(5000, 400, 11);
    SteppingClock frozen;
    SubstitutionSettings settings;
    settings.Now = frozen.Reader();
    const SubstitutionSolution solution =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), settings);
    EXPECT_EQ(ApplySubstitution(solution.Key, window.Cipher), window.Plain);
    EXPECT_EQ(solution.Kicks, 0u);
}

TEST(SubstitutionSolverTest, ScoreIsThatOfTheDecryption) {
    // Blanks and line breaks in the ciphertext are skipped, as in the table's own score.
    const Encrypted window = EncryptedWindow(9000, 300, 5);
    const Text spaced = window.Cipher.substr(0, 100) + " \n" + window.Cipher.substr(100);
    const SubstitutionSolution solution =
        SolveSubstitution(spaced, GermanQuadgrams(), GermanWords(), {});
    EXPECT_NEAR(solution.Score,
                GermanQuadgrams().Score(ApplySubstitution(solution.Key, window.Cipher)), 1e-6);
    EXPECT_GE(solution.Score, GermanQuadgrams().Score(window.Plain) - 1e-6);
}

TEST(SubstitutionSolverTest, SameSeedSameSearch) {
    const Encrypted window = EncryptedWindow(20000, 250, 3);
    SteppingClock frozen;
    SubstitutionSettings settings;
    settings.Seed = 42;
    settings.Now = frozen.Reader();
    const SubstitutionSolution first =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), settings);
    const SubstitutionSolution second =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), settings);
    ASSERT_FALSE(first.OutOfTime);
    EXPECT_EQ(first.Key, second.Key);
    EXPECT_EQ(first.Score, second.Score);
    EXPECT_EQ(first.Restarts, second.Restarts);
}

TEST(SubstitutionSolverTest, StopsWhenConfirmedOrStableOrOutOfTime) {
    const Encrypted window = EncryptedWindow(0, 2000, 8);
    SteppingClock frozen; // so that a slow build does not run out of time first
    SubstitutionSettings confirming;
    confirming.ConfirmingClimbs = 3;
    confirming.Now = frozen.Reader();
    const SubstitutionSolution confirmed =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), confirming);
    EXPECT_FALSE(confirmed.OutOfTime);
    EXPECT_GE(confirmed.Restarts, 3u);
    EXPECT_LT(confirmed.Restarts, 40u); // a long text reaches its top in most climbs

    SubstitutionSettings stable;
    stable.StableRestarts = 1;
    stable.ConfirmingClimbs = 1000;
    stable.Now = frozen.Reader();
    const Number restarts =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), stable).Restarts;
    EXPECT_GE(restarts, 2u);
    EXPECT_LE(restarts, 6u);

    // The clock passes the budget of 50 ms at its 51st reading: the search ends there, on a key.
    SteppingClock ticking{std::chrono::milliseconds(1)};
    SubstitutionSettings hurried;
    hurried.Seconds = 0.05;
    hurried.StableRestarts = 1000000;
    hurried.ConfirmingClimbs = 1000000;
    hurried.Now = ticking.Reader();
    const SubstitutionSolution timed =
        SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), hurried);
    EXPECT_TRUE(timed.OutOfTime);
    EXPECT_TRUE(IsPermutation(timed.Key));
    EXPECT_GE(timed.Restarts, 1u);
    EXPECT_EQ(ticking.Readings, 51);
}

// Only the clock of the settings is read: on one that stands still a search of any budget ends by
// its restarts, and on one that moves a budget runs out at the same reading, whatever the build.
TEST(SubstitutionSolverTest, ReadsTheTimeOnTheClockOfTheSettings) {
    const Encrypted window = EncryptedWindow(3000, 600, 6);
    struct ClockCase {
        std::chrono::steady_clock::duration Step;
        double Seconds;
        bool OutOfTime;
        int Readings; // 0: not checked
    };
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    const ClockCase cases[] = {{milliseconds(0), 0.001, false, 0},
                               {seconds(1), 3.0, true, 4},
                               {seconds(1), 2.5, true, 4},
                               {seconds(10), 0.0, true, 2}};
    for (const ClockCase& c : cases) {
        SteppingClock clock{c.Step};
        SubstitutionSettings settings;
        settings.Seconds = c.Seconds;
        settings.StableRestarts = 5;
        settings.Now = clock.Reader();
        const SubstitutionSolution solution =
            SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), settings);
        EXPECT_EQ(solution.OutOfTime, c.OutOfTime) << c.Seconds;
        EXPECT_TRUE(IsPermutation(solution.Key)) << c.Seconds;
        if (c.Readings > 0) {
            EXPECT_EQ(clock.Readings, c.Readings) << c.Seconds;
        }
    }
}

TEST(SubstitutionSolverTest, TakesAnyTimeBudget) {
    const Encrypted window = EncryptedWindow(12000, 300, 4);
    struct BudgetCase {
        double Seconds;
        bool OutOfTime;
    };
    const BudgetCase cases[] = {{1e300, false},
                                {std::numeric_limits<double>::infinity(), false},
                                {0, true},
                                {-5, true},
                                {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto& [seconds, outOfTime] : cases) {
        SubstitutionSettings settings;
        settings.Seconds = seconds;
        settings.StableRestarts = 5;
        const SubstitutionSolution solution =
            SolveSubstitution(window.Cipher, GermanQuadgrams(), GermanWords(), settings);
        EXPECT_EQ(solution.OutOfTime, outOfTime) << seconds;
        EXPECT_TRUE(IsPermutation(solution.Key)) << seconds;
    }
}

TEST(SubstitutionSolverTest, TextsWithoutAQuadgramKeepTheIdentity) {
    for (const std::string_view text : {"", "ABC", "A B C", "abcdef", "12345 !"}) {
        const SubstitutionSolution solution =
            SolveSubstitution(text, GermanQuadgrams(), GermanWords(), {});
        EXPECT_EQ(solution.Key, IdentityKey()) << text;
        EXPECT_EQ(solution.Score, 0) << text;
        EXPECT_EQ(solution.Restarts, 0u) << text;
    }
}

} // namespace
} // namespace letterstat
