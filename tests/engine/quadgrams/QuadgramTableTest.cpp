/*
 * Builds small tables whose log probabilities can be worked out by hand, from counted quadgrams
 * and from pieces of bytes, and compares them with what the table returns. Scoring is checked as a
 * sum over overlapping windows, with the table's own values as the expected numbers. The last two
 * tests turn to the German table: its bytes must fill the whole index range, and real prose must
 * outscore scrambled forms of itself.
 */
#include "engine/quadgrams/QuadgramTable.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace letterstat {
namespace {

// Expects four capitals and checks nothing: another character would give a number outside 0 to 25.
std::uint32_t IndexOf(const char* q) {
    return QuadgramTable::Index(q[0] - 'A', q[1] - 'A', q[2] - 'A', q[3] - 'A');
}

TEST(QuadgramTableTest, TakesLogProbabilitiesOfTheCountsWithAFloor) {
    const QuadgramCount counts[] = {
        {"ABCD", 2}, {"BCDE", 1}, {"ABCD", 1}, {"AB1D", 5}, {"abcd", 5}};
    const QuadgramTable table(counts);
    // Only 2 + 1 + 1 count: the entries with a digit or lower case are dropped, and the two for
    // ABCD add up to 3. An unseen quadgram scores as if counted 0.01 times, here log10(0.0025),
    // about -2.6.
    EXPECT_EQ(table.Total(), 4u);
    EXPECT_FLOAT_EQ(table.LogProbability(IndexOf("ABCD")), std::log10(3.0 / 4));
    EXPECT_FLOAT_EQ(table.LogProbability(IndexOf("BCDE")), std::log10(1.0 / 4));
    EXPECT_FLOAT_EQ(table.Floor(), std::log10(0.01 / 4));
    EXPECT_FLOAT_EQ(table.LogProbability(IndexOf("ZZZZ")), table.Floor());
    EXPECT_FLOAT_EQ(table.LogProbability(IndexOf("AAAA")), table.Floor());
}

TEST(QuadgramTableTest, ScoresTheOverlappingQuadgramsOfTheLetters) {
    const QuadgramCount counts[] = {{"ABCD", 3}, {"BCDE", 1}};
    const QuadgramTable table(counts);
    const double abcd = table.LogProbability(IndexOf("ABCD"));
    const double bcde = table.LogProbability(IndexOf("BCDE"));
    struct ScoreCase {
        std::string_view Text;
        double Score;
    };
    const ScoreCase cases[] = {
        {"", 0},
        {"ABC", 0},
        {"ABCD", abcd},
        {"ABCDE", abcd + bcde},
        {"ab C-D\nE!", 0}, // lower case counts as no letter: "CDE" holds no quadgram
        {"A B C D E", abcd + bcde},
        {"ABCDA", abcd + table.Floor()},
    };
    for (const auto& [text, score] : cases) {
        EXPECT_NEAR(table.Score(text), score, 1e-9) << text;
    }
}

TEST(QuadgramTableTest, TakesTheValuesOfTheByteFormAndTheLowestForMissingBytes) {
    // The explicit length keeps the leading zero byte, at which a plain literal would end. Joined,
    // the pieces read 0, 1, 255, 32, so index 3 gives -10 + 32/32 = -9.
    const std::string_view pieces[] = {std::string_view("\x00\x01", 2), "\xFF", "", "\x20"};
    const QuadgramTable table(QuadgramLevels{pieces, -10.0f, 1.0f / 32, 7});
    EXPECT_EQ(table.Total(), 7u);
    EXPECT_EQ(table.Floor(), -10.0f);
    EXPECT_EQ(table.LogProbability(0), -10.0f);
    EXPECT_EQ(table.LogProbability(1), -10.0f + 1.0f / 32);
    EXPECT_EQ(table.LogProbability(2), -10.0f + 255.0f / 32);
    EXPECT_EQ(table.LogProbability(3), -9.0f);
    EXPECT_EQ(table.LogProbability(4), -10.0f);
    EXPECT_EQ(table.LogProbability(QuadgramTable::Size - 1), -10.0f);
}

TEST(QuadgramTableTest, GermanLevelsHoldEveryQuadgram) {
    const QuadgramLevels levels = GermanQuadgramLevels();
    std::size_t bytes = 0;
    for (const std::string_view piece : levels.Pieces) {
        bytes += piece.size();
    }
    EXPECT_EQ(bytes, QuadgramTable::Size);
    EXPECT_GT(levels.Total, 1000000u);
    EXPECT_EQ(GermanQuadgrams().Total(), levels.Total);
    const char byte = levels.Pieces['I' - 'A'][IndexOf("ICHT") % (26 * 26 * 26)];
    EXPECT_EQ(GermanQuadgrams().LogProbability(IndexOf("ICHT")),
              levels.Lowest + levels.Step * static_cast<unsigned char>(byte));
}

TEST(QuadgramTableTest, GermanTableKnowsGerman) {
    const QuadgramTable& table = GermanQuadgrams();
    // Common German quadgrams lie far above the quadgrams German avoids.
    for (const char* common : {"EINE", "ICHT", "SCHE", "UNDD", "LICH"}) {
        EXPECT_GT(table.LogProbability(IndexOf(common)), -3.5f) << common;
    }
    for (const char* rare : {"QXJZ", "XQQX", "JJJJ"}) {
        EXPECT_LT(table.LogProbability(IndexOf(rare)), -8.0f) << rare;
    }
    // The held-out prose scores higher than its own letters reversed or shifted by one.
    const Text& prose = testing::GermanProseLetters();
    ASSERT_GT(prose.size(), 20000u);
    const Text window = prose.substr(1000, 400);
    Text reversed(window.rbegin(), window.rend());
    Text shifted = window;
    for (char& c : shifted) {
        c = static_cast<char>(c == 'Z' ? 'A' : c + 1);
    }
    // 400 letters hold 397 quadgrams, so the margins ask for about 0.5 and 1 more in log10 per
    // quadgram.
    EXPECT_GT(table.Score(window), table.Score(reversed) + 200);
    EXPECT_GT(table.Score(window), table.Score(shifted) + 400);
}

} // namespace
} // namespace letterstat
