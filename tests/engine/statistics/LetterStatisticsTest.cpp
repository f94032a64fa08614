/*
 * Holds the letter statistics against a literal model of the same formulas, against figures small
 * enough to work out by hand, and on Caesar and Vigenère ciphertexts of a German sample. The model
 * comparisons feed a tally with random pieces of each text, so they test how pieces and text ends
 * are joined as well as the arithmetic. A figure that cannot be computed is an empty optional, and
 * both sides must agree on that before their numbers are compared.
 */
#include "engine/statistics/LetterStatistics.h"

#include "tests/literal/LiteralStatistics.h"
#include "tests/support/GermanSample.h"
#include "tests/support/PieceCutter.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace letterstat {
namespace {

// EndText closes each text after its last piece, an empty text included, so that piece cuts and
// text ends stay distinct for the tally.
LetterStatistics Computed(const std::vector<Text>& texts, const ReferenceTable& reference,
                          testing::RandomTexts& random) {
    LetterTally tally;
    for (const Text& text : texts) {
        for (const std::string_view piece : testing::CutIntoPieces(text, random)) {
            tally.AddLetters(piece);
        }
        tally.EndText();
    }
    return ComputeLetterStatistics(tally, reference);
}

// The tolerance is relative above 1 and absolute below it: an expected 200 allows 2e-7, an
// expected 0.04 allows 1e-9. The ASSERT returns from here when one side alone has a value, so the
// dereferences further down are reached with both present.
void ExpectClose(std::optional<double> actual, std::optional<double> expected, const char* what) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-9 * std::max(1.0, std::fabs(*expected))) << what;
    }
}

void ExpectLikeTheModel(const std::vector<Text>& texts, const ReferenceTable& reference,
                        testing::RandomTexts& random) {
    const LetterStatistics s = Computed(texts, reference, random);
    const literal::Statistics m = literal::ComputeStatistics(texts, reference.Shares);
    EXPECT_EQ(s.Letters, m.Letters);
    EXPECT_EQ(s.Counts, m.Counts);
    ExpectClose(s.Ioc, m.Ioc, "ioc");
    ExpectClose(s.IocReference, m.IocReference, "iocReference");
    // Equally likely letters coincide with probability 26 · (1/26)² = 1/26, whatever the texts
    // are.
    EXPECT_DOUBLE_EQ(s.IocRandom, 1.0 / 26);
    ExpectClose(s.Entropy, m.Entropy, "entropy");
    ExpectClose(s.ChiSquare, m.ChiSquare, "chiSquare");
    ExpectClose(s.FriedmanKeyLength, m.FriedmanKeyLength, "friedmanKeyLength");
    for (int p = 1; p <= MaxPeriod; ++p) {
        ExpectClose(s.Periods[p - 1], m.Periods[p - 1], "period");
    }
    // The shift exists exactly when there is at least one letter to compare.
    ASSERT_EQ(s.Caesar.has_value(), m.Letters > 0);
    if (s.Caesar) {
        EXPECT_EQ(s.Caesar->Shift, m.CaesarShift);
        for (int j = 0; j < LetterCount; ++j) {
            ExpectClose(s.Caesar->ChiSquares[j], m.CaesarChiSquares[j], "caesar");
        }
    }
    EXPECT_EQ(s.Reference.Name, reference.Name);
}

TEST(LetterStatisticsTest, MatchesTheFormulasOnRandomAndRealTexts) {
    testing::RandomTexts random(26);
    const Text& german = testing::GermanSampleLetters();
    ExpectLikeTheModel({german}, GermanReference(), random);
    // Three texts, the middle one of just 17 letters, put text ends inside a single tally.
    ExpectLikeTheModel({german.substr(0, 1000), german.substr(1000, 17), german.substr(2000)},
                       GermanReference(), random);
    // Even rounds draw mostly letters, odd rounds from three letters. The first ten rounds keep
    // each text below 8 bytes, where figures without a value are likely; the later ones go up to
    // nearly 3000.
    for (int round = 0; round < 20; ++round) {
        std::vector<Text> texts;
        for (Number files = 1 + random.Below(3); files > 0; --files) {
            const std::string_view alphabet =
                round % 2 == 0 ? testing::MostlyLetters : testing::ThreeLetters;
            texts.push_back(random.Make(random.Below(round < 10 ? 8 : 3000), alphabet));
        }
        ExpectLikeTheModel(texts, GermanReference(), random);
    }
}

TEST(LetterStatisticsTest, GivesNoValueWhereAFigureHasNone) {
    testing::RandomTexts random(0);
    // The second text has bytes but no letters, so it must count like an empty one.
    const LetterStatistics none = Computed({"", "123!"}, GermanReference(), random);
    EXPECT_EQ(none.Letters, 0U);
    EXPECT_FALSE(none.Ioc || none.Entropy || none.ChiSquare || none.FriedmanKeyLength);
    EXPECT_FALSE(none.Caesar);
    EXPECT_TRUE(std::none_of(none.Periods.begin(), none.Periods.end(),
                             [](const auto& p) { return p.has_value(); }));
    // A tolerance of 0 asks for the identical number: this figure depends on the reference alone
    // and exists without any letters.
    EXPECT_NEAR(none.IocReference, ReferenceCoincidence(GermanReference()), 0.0);

    const LetterStatistics one = Computed({"E"}, GermanReference(), random);
    // One letter forms no pair, so there is no coincidence and no key length derived from it. Its
    // entropy does exist: a share of 1 gives −1 · log2(1) = 0.
    EXPECT_FALSE(one.Ioc || one.FriedmanKeyLength || one.Periods[0]);
    EXPECT_EQ(one.Entropy, 0.0);
    EXPECT_TRUE(one.ChiSquare);
    EXPECT_TRUE(one.Caesar);

    // Two letters: period 1 has a coincidence, period 2 has two columns of one letter each.
    const LetterStatistics two = Computed({"EE"}, GermanReference(), random);
    EXPECT_EQ(two.Ioc, 1.0);
    EXPECT_EQ(two.Periods[0], 1.0);
    EXPECT_FALSE(two.Periods[1]);
}

TEST(LetterStatisticsTest, ComputesHandCheckedFigures) {
    std::array<Number, LetterCount> counts{};
    counts['A' - 'A'] = 2;
    counts['B' - 'A'] = 1;
    // With A twice and B once, N is 3: (2·1 + 1·0) / (3·2) = 2/6. The entropy is 2/3 · log2(3/2) +
    // 1/3 · log2(3), about 0.918.
    EXPECT_DOUBLE_EQ(*IndexOfCoincidence(counts), 2.0 / 6.0);
    EXPECT_NEAR(*LetterEntropy(counts), 0.9182958340544896, 1e-15);

    // The other 24 letters have share 0 and count 0; they must add nothing to the distance instead
    // of 0/0.
    ReferenceTable half{"ab", {}};
    half.Shares[0] = 0.5;
    half.Shares[1] = 0.5;
    // Expected 1.5 and 1.5: (0.5² + 0.5²) / 1.5.
    EXPECT_DOUBLE_EQ(ChiSquareDistance(counts, half), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(ReferenceCoincidence(half), 0.5);
    // A letter that occurs although the reference never expects it: no finite distance.
    counts['C' - 'A'] = 1;
    EXPECT_EQ(ChiSquareDistance(counts, half), std::numeric_limits<double>::infinity());
    // The same infinite distance becomes an empty value here, whereas ChiSquareDistance hands out
    // the infinity itself.
    EXPECT_EQ(ChiSquare(counts, half), std::nullopt);

    std::array<LetterCountArray, 3> columns{};
    columns[0]['A' - 'A'] = 2;                         // ioc 1
    columns[1]['A' - 'A'] = columns[1]['B' - 'A'] = 1; // ioc 0
    columns[2]['Z' - 'A'] = 1;                         // no ioc, left out of the mean
    EXPECT_DOUBLE_EQ(*MeanColumnCoincidence(columns), 0.5);

    // N = 100, ioc = iocReference: the estimate is (r − 1/26)·100 / (99r − 100/26 + r) = 1.
    const double r = 0.0762;
    EXPECT_NEAR(*FriedmanKeyLength(100, r, r), 1.0, 1e-12);
    // With an ioc of 0 the divisor is 0.0762 − 100/26, about −3.77, and a negative key length
    // would mean nothing.
    EXPECT_EQ(FriedmanKeyLength(100, 0.0, r), std::nullopt); // a divisor below 0
    EXPECT_EQ(FriedmanKeyLength(100, std::nullopt, r), std::nullopt);
}

// Ties go to the smaller shift: 7 and 19 both hold 1.0 and 7 wins. Infinite distances lose to a
// finite one even when it stands last.
TEST(LetterStatisticsTest, BestCaesarShiftTakesTheFirstSmallest) {
    std::array<double, LetterCount> distances{};
    distances.fill(5.0);
    EXPECT_EQ(BestCaesarShift(distances), 0);
    distances[7] = 1.0;
    distances[19] = 1.0;
    EXPECT_EQ(BestCaesarShift(distances), 7);
    distances.fill(std::numeric_limits<double>::infinity());
    distances[25] = 3.0;
    EXPECT_EQ(BestCaesarShift(distances), 25);
}

TEST(LetterStatisticsTest, FindsEveryCaesarShiftOfThreeHundredGermanLetters) {
    const Text plain = testing::GermanSampleLetters().substr(0, 300);
    // substr shortens silently, so this makes sure the sample really supplies 300 letters.
    ASSERT_EQ(plain.size(), 300U);
    for (int shift = 0; shift < LetterCount; ++shift) {
        // A key of one letter turns Vigenère into a Caesar cipher, and the reported shift is that
        // letter's place: D gives 3.
        const Text key(1, static_cast<char>('A' + shift));
        LetterTally tally;
        tally.AddLetters(testing::Vigenere(plain, key));
        const LetterStatistics s = ComputeLetterStatistics(tally, GermanReference());
        ASSERT_TRUE(s.Caesar);
        EXPECT_EQ(s.Caesar->Shift, shift);
        EXPECT_EQ(BestCaesarShift(CaesarChiSquares(s.Counts, GermanReference())), shift);
    }
}

TEST(LetterStatisticsTest, VigenereKeyOfSevenShowsItsHighestColumnCoincidenceAtAMultiple) {
    const Text plain = testing::GermanSampleLetters().substr(0, 3000);
    ASSERT_EQ(plain.size(), 3000U);
    LetterTally seven;
    seven.AddLetters(testing::Vigenere(plain, "GEHEIMN"));
    const LetterStatistics s = ComputeLetterStatistics(seven, GermanReference());
    // max_element yields a position from 0, hence the + 1 for the period. An empty optional
    // compares below any value, so a period without a figure cannot win over one that has it.
    const auto best = std::max_element(s.Periods.begin(), s.Periods.end()) - s.Periods.begin() + 1;
    // At 14 or 21 each column is also enciphered with a single key letter, so a multiple may come
    // out slightly above 7 itself.
    EXPECT_EQ(best % 7, 0) << "highest at period " << best;
    EXPECT_GT(*s.Periods[6], 0.065);
    // Period 1 mixes the key's alphabets in one column, which flattens the counts towards 1/26,
    // about 0.038.
    EXPECT_LT(*s.Periods[0], 0.05);
}

} // namespace
} // namespace letterstat
