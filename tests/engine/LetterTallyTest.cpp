#include "LetterTally.h"

#include "PieceCutter.h"
#include "RandomTexts.h"
#include "ReferenceStatistics.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace letterstat {
namespace {

LetterTally Tallied(const std::vector<Text>& texts, testing::RandomTexts& random) {
    LetterTally tally;
    for (const Text& text : texts) {
        for (const std::string_view piece : testing::CutIntoPieces(text, random)) {
            tally.AddLetters(piece);
        }
        tally.EndText();
    }
    return tally;
}

TEST(LetterTallyTest, StartsEveryTextInColumnZero) {
    testing::RandomTexts random(1);
    const LetterTally tally = Tallied({"ABC", "ABC"}, random);
    const auto columns = tally.ColumnCounts(2);
    ASSERT_EQ(columns.size(), 2U);
    // Column 0 holds A and C of both texts; in one run-on text it would hold A, C and B.
    EXPECT_EQ(columns[0]['A' - 'A'], 2U);
    EXPECT_EQ(columns[0]['C' - 'A'], 2U);
    EXPECT_EQ(columns[0]['B' - 'A'], 0U);
    EXPECT_EQ(columns[1]['B' - 'A'], 2U);
    EXPECT_EQ(tally.Letters(), 6U);
}

// Every period, the ones of each of the three moduli among them, over texts longer than the
// largest modulus and cut into pieces: the columns are those of the positions k mod p.
TEST(LetterTallyTest, MatchesThePositionsModuloEveryPeriodOnRandomTexts) {
    testing::RandomTexts random(20);
    for (int round = 0; round < 4; ++round) {
        std::vector<Text> texts;
        for (Number files = 1 + random.Below(3); files > 0; --files) {
            texts.push_back(random.Make(random.Below(12000), testing::MostlyLetters));
        }
        const LetterTally tally = Tallied(texts, random);
        for (int period = 1; period <= MaxPeriod; ++period) {
            ASSERT_EQ(tally.ColumnCounts(period), reference::ColumnCounts(texts, period))
                << "period " << period;
        }
        const LetterCountArray counts = reference::ColumnCounts(texts, 1).front();
        EXPECT_EQ(tally.Letters(), std::accumulate(counts.begin(), counts.end(), Number{0}));
        EXPECT_EQ(tally.Counts(), counts);
    }
}

TEST(LetterTallyTest, RefusesPeriodsOutsideOneToTwenty) {
    const LetterTally tally;
    EXPECT_THROW(tally.ColumnCounts(0), std::invalid_argument);
    EXPECT_THROW(tally.ColumnCounts(MaxPeriod + 1), std::invalid_argument);
}

} // namespace
} // namespace letterstat
