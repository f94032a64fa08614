#include "engine/counting/AutocorrelationTally.h"

#include "tests/literal/LiteralStatistics.h"
#include "tests/support/PieceCutter.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

AutocorrelationArray Literal(const std::vector<Text>& texts) {
    const auto literal = literal::Autocorrelation(texts);
    AutocorrelationArray counts{};
    std::copy(literal.begin(), literal.end(), counts.begin());
    return counts;
}

TEST(AutocorrelationTallyTest, CountsPairsWithinEachTextOnly) {
    AutocorrelationTally tally;
    tally.AddLetters("ABAB");
    tally.EndText();
    tally.AddLetters("AB");
    tally.EndText();
    AutocorrelationArray expected{};
    expected[1] = 2; // ABAB at shift 2; no pair reaches from the first text into the second
    EXPECT_EQ(tally.Coincidences(), expected);
}

// Texts short and long over few and many letters, cut into pieces of every length (many shorter
// than the carry), so that pairs span one, two or many pieces.
TEST(AutocorrelationTallyTest, MatchesThePairsOfEveryShiftOnTextsInPieces) {
    testing::RandomTexts random(40);
    for (int round = 0; round < 12; ++round) {
        std::vector<Text> texts;
        for (Number files = 1 + random.Below(3); files > 0; --files) {
            const std::size_t length = random.Below(round < 6 ? 100 : 30000);
            texts.push_back(random.Make(length, round % 2 == 0 ? testing::ThreeLetters
                                                               : "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        }
        AutocorrelationTally tally;
        for (const Text& text : texts) {
            for (const std::string_view piece : testing::CutIntoPieces(text, random)) {
                for (std::string_view rest = piece; !rest.empty();) {
                    const std::size_t n = std::min<std::size_t>(rest.size(), random.Below(90));
                    tally.AddLetters(rest.substr(0, n));
                    rest.remove_prefix(n);
                }
            }
            tally.EndText();
        }
        ASSERT_EQ(tally.Coincidences(), Literal(texts)) << "round " << round;
    }
}

// One letter throughout: every pair coincides, more than an 8-bit tally holds by far.
TEST(AutocorrelationTallyTest, CountsEveryPairOfALongRunOfOneLetter) {
    AutocorrelationTally tally;
    const Text text(100'000, 'E');
    tally.AddLetters(text);
    for (int shift = 1; shift <= MaxAutocorrelationShift; ++shift) {
        EXPECT_EQ(tally.Coincidences()[shift - 1], 100'000U - shift);
    }
}

} // namespace
} // namespace letterstat
