/*
 * Tests ExamineKasiski, which finds repeated sequences, the distances between them and how many
 * distances each period divides. One small text is worked out by hand; many others are run through
 * both the examination and the plain version in literal, and ExpectSame compares the two results
 * field by field.
 */
#include "engine/statistics/KasiskiExamination.h"

#include "tests/literal/LiteralKasiski.h"
#include "tests/support/GermanSample.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace letterstat {
namespace {

void ExpectSame(const KasiskiResult& actual, const KasiskiResult& expected) {
    EXPECT_EQ(actual.Length, expected.Length);
    EXPECT_EQ(actual.Letters, expected.Letters);
    EXPECT_EQ(actual.Distances, expected.Distances);
    EXPECT_EQ(actual.Sequences, expected.Sequences);
    // The sizes must agree before the loop indexes both lists. A failed assertion leaves this
    // helper only, and the calling test goes on to its next case.
    ASSERT_EQ(actual.Repeats.size(), expected.Repeats.size());
    for (std::size_t k = 0; k < actual.Repeats.size(); ++k) {
        EXPECT_EQ(actual.Repeats[k].Ngram, expected.Repeats[k].Ngram) << "place " << k;
        EXPECT_EQ(actual.Repeats[k].Positions, expected.Repeats[k].Positions) << "place " << k;
        EXPECT_EQ(actual.Repeats[k].Distances, expected.Repeats[k].Distances) << "place " << k;
    }
    ASSERT_EQ(actual.Factors.size(), expected.Factors.size());
    for (std::size_t k = 0; k < actual.Factors.size(); ++k) {
        EXPECT_EQ(actual.Factors[k].Period, expected.Factors[k].Period);
        EXPECT_EQ(actual.Factors[k].Distances, expected.Factors[k].Distances)
            << "period " << actual.Factors[k].Period;
    }
}

TEST(KasiskiExaminationTest, ListsRepeatsByCountThenFirstPositionWithTheirDistances) {
    // ABC at 0, 6 and 11; XYZ, BCX and CXY twice; the factors count ABC's 6 and 5 and three 11s.
    const KasiskiResult result = ExamineKasiski("ABCXYZABCQQABCXYZ", 3, 2, 6);
    ASSERT_EQ(result.Repeats.size(), 2U);
    EXPECT_EQ(result.Repeats[0].Ngram, "ABC");
    EXPECT_EQ(result.Repeats[0].Positions, (std::vector<Number>{0, 6, 11}));
    EXPECT_EQ(result.Repeats[0].Distances, (std::vector<Number>{6, 5}));
    EXPECT_EQ(result.Repeats[1].Ngram, "BCX");
    // The totals cover all four repeated sequences, not just the two listed: two distances of ABC
    // and one each of the other three. Distances run between neighbouring places, so ABC's 0 to 11
    // is not counted.
    EXPECT_EQ(result.Sequences, 4U);
    EXPECT_EQ(result.Distances, 5U);
    ASSERT_EQ(result.Factors.size(), 5U);
    // The factors begin at period 2, so index 3 is period 5. The three distances of 11 count for
    // none of the periods 2 to 6.
    EXPECT_EQ(result.Factors[0].Period, 2);
    EXPECT_EQ(result.Factors[0].Distances, 1U); // 6
    EXPECT_EQ(result.Factors[3].Distances, 1U); // 5 divides 5
}

// Texts over few letters, where repeats overlap and run long, over all letters and of German,
// at every length and with every number shown.
TEST(KasiskiExaminationTest, MatchesTheSubstringsOfRandomAndGermanTexts) {
    testing::RandomTexts random(18);
    // The first two texts are shorter than any allowed length. In the twelve As a sequence of 3
    // stands at ten overlapping places, each 1 from the next.
    std::vector<Text> texts = {"", "AB", "AAAAAAAAAAAA",
                               testing::GermanSampleLetters().substr(0, 5000)};
    for (int round = 0; round < 6; ++round) {
        texts.push_back(random.Make(random.Below(3000), round % 2 == 0
                                                            ? testing::ThreeLetters
                                                            : "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    }
    for (const Text& text : texts) {
        for (int length = MinKasiskiLength; length <= MaxKasiskiLength; ++length) {
            for (const std::size_t top : {std::size_t{0}, std::size_t{1}, std::size_t{20}}) {
                // Names the case in each failure, which ExpectSame alone could not tell apart.
                SCOPED_TRACE("letters " + std::to_string(text.size()) + ", length " +
                             std::to_string(length) + ", top " + std::to_string(top));
                ExpectSame(ExamineKasiski(text, length, top, 25),
                           literal::ExamineKasiski(text, length, top, 25));
            }
        }
    }
}

TEST(KasiskiExaminationTest, RefusesLengthsOutsideThreeToEight) {
    // 2 and 9 lie just outside the range on either side.
    EXPECT_THROW(ExamineKasiski("ABCABC", 2, 0, 20), std::invalid_argument);
    EXPECT_THROW(ExamineKasiski("ABCABC", 9, 0, 20), std::invalid_argument);
    EXPECT_EQ(KasiskiLetterLimit(8), Number{1} << 26);
}

} // namespace
} // namespace letterstat
