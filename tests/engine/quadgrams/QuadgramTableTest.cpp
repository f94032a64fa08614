#include "engine/quadgrams/QuadgramTable.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace letterstat {
namespace {

std::uint32_t IndexOf(const char* q) {
    return QuadgramTable::Index(q[0] - 'A', q[1] - 'A', q[2] - 'A', q[3] - 'A');
}

TEST(QuadgramTableTest, TakesLogProbabilitiesOfTheCountsWithAFloor) {
    const QuadgramCount counts[] = {
        {"ABCD", 2}, {"BCDE", 1}, {"ABCD", 1}, {"AB1D", 5}, {"abcd", 5}};
    const QuadgramTable table(counts);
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

TEST(QuadgramTableTest, GermanCountsAreSortedCapitalQuadgrams) {
    const auto counts = GermanQuadgramCounts();
    ASSERT_GT(counts.size(), 10000u);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        ASSERT_EQ(std::strlen(counts[i].Letters), 4u) << i;
        ASSERT_TRUE(std::all_of(counts[i].Letters, counts[i].Letters + 4, [](char c) {
            return c >= 'A' && c <= 'Z';
        })) << counts[i].Letters;
        ASSERT_GT(counts[i].Count, 0u) << counts[i].Letters;
        if (i > 0) {
            ASSERT_LT(std::strcmp(counts[i - 1].Letters, counts[i].Letters), 0) << i;
        }
    }
    EXPECT_GT(GermanQuadgrams().Total(), 1000000u);
}

TEST(QuadgramTableTest, GermanTableKnowsGerman) {
    const QuadgramTable& table = GermanQuadgrams();
    // Common German quadgrams lie far above the floor, and far above quadgrams German avoids.
    for (const char* common : {"EINE", "ICHT", "SCHE", "UNDD", "LICH"}) {
        EXPECT_GT(table.LogProbability(IndexOf(common)), -3.5f) << common;
    }
    for (const char* rare : {"QXJZ", "XQQX", "JJJJ"}) {
        EXPECT_EQ(table.LogProbability(IndexOf(rare)), table.Floor()) << rare;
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
    EXPECT_GT(table.Score(window), table.Score(reversed) + 200);
    EXPECT_GT(table.Score(window), table.Score(shifted) + 400);
}

} // namespace
} // namespace letterstat
