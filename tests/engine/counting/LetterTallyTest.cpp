#include "engine/counting/LetterTally.h"

#include "tests/literal/LiteralStatistics.h"
#include "tests/support/PieceCutter.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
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
            ASSERT_EQ(tally.ColumnCounts(period), literal::ColumnCounts(texts, period))
                << "period " << period;
        }
        const LetterCountArray counts = literal::ColumnCounts(texts, 1).front();
        EXPECT_EQ(tally.Letters(), std::accumulate(counts.begin(), counts.end(), Number{0}));
        EXPECT_EQ(tally.Counts(), counts);
    }
}

// Texts of many batches, some letters filling the counters of their residues far past the
// low bits that the vector code holds, handed over by copy and by reserved room in turn: about
// 2 MB of random letters in pieces of random lengths, so that blocks start at every residue.
TEST(LetterTallyTest, MatchesThePositionsOverManyBatches) {
    testing::RandomTexts random(7);
    const std::vector<Text> texts = {
        random.Make(1'500'000, "EEEEEEEEEEEEEEEEEENRSTABCDFGHIJKLMOPQUVWXYZ"),
        random.Make(LetterTally::BatchLetters + 300'001, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ZQX"};
    LetterTally tally;
    bool reserve = false;
    for (const Text& text : texts) {
        for (std::string_view rest = text; !rest.empty(); reserve = !reserve) {
            const std::size_t n = std::min<std::size_t>(rest.size(), 1 + random.Below(200'000));
            if (reserve) {
                std::copy_n(rest.data(), n, tally.ReserveCapitals(n));
                tally.CommitCapitals(n);
            } else {
                tally.AddLetters(rest.substr(0, n));
            }
            rest.remove_prefix(n);
        }
        tally.EndText();
    }
    for (int period = 1; period <= MaxPeriod; ++period) {
        ASSERT_EQ(tally.ColumnCounts(period), literal::ColumnCounts(texts, period))
            << "period " << period;
    }
    EXPECT_EQ(tally.Letters(), 1'500'000 + LetterTally::BatchLetters + 300'001 + 3);
    const auto autocorrelation = literal::Autocorrelation(texts);
    EXPECT_TRUE(std::equal(autocorrelation.begin(), autocorrelation.end(),
                           tally.Autocorrelation().begin(), tally.Autocorrelation().end()));
}

// Every variant is one text of one tally, beside as many copies of the letters in another.
TEST(LetterTallyTest, PassesOverEveryOtherByteAtEveryPlace) {
    const Text letters = "ABCDEFGHIJKLMNOPQRSTU";
    LetterTally withByte;
    LetterTally plain;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte >= 'A' && byte <= 'Z') {
            continue;
        }
        for (std::size_t place = 0; place <= letters.size(); ++place) {
            Text text = letters;
            text.insert(place, 1, static_cast<char>(byte));
            withByte.AddLetters(text);
            withByte.EndText();
            plain.AddLetters(letters);
            plain.EndText();
        }
    }
    EXPECT_EQ(withByte.Letters(), plain.Letters());
    for (int period = 1; period <= MaxPeriod; ++period) {
        EXPECT_EQ(withByte.ColumnCounts(period), plain.ColumnCounts(period)) << period;
    }
}

// Beyond what the small counters hold: one letter throughout, so that every counter of it fills
// evenly; a text that fills them almost to the limit, more texts that lower the limit below what
// was added, and more texts than the counters allow between two flushes.
TEST(LetterTallyTest, CountsBeyondTheLimitOfItsSmallCounters) {
    const std::size_t nearLimit = std::size_t{65534} * 323 - 10;
    std::vector<Text> texts = {Text(nearLimit, 'A'), "AAA", "ZYXWVUTS"};
    texts.insert(texts.end(), 70000, "AB");
    texts.push_back(Text(5000, 'A'));
    LetterTally tally;
    for (const Text& text : texts) {
        tally.AddLetters(text);
        tally.EndText();
    }
    Number letters = 0;
    for (const Text& text : texts) {
        letters += text.size();
    }
    EXPECT_EQ(tally.Letters(), letters);
    for (const int period : {16, 19}) { // the table of the smallest modulus fills first
        EXPECT_EQ(tally.ColumnCounts(period), literal::ColumnCounts(texts, period)) << period;
    }
}

TEST(LetterTallyTest, RefusesPeriodsOutsideOneToTwenty) {
    const LetterTally tally;
    EXPECT_THROW(tally.ColumnCounts(0), std::invalid_argument);
    EXPECT_THROW(tally.ColumnCounts(MaxPeriod + 1), std::invalid_argument);
}

} // namespace
} // namespace letterstat
