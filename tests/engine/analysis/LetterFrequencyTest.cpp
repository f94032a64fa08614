/*
 * Counts the capitals A to Z, turns the counts into percentage texts and ranks the letters,
 * checked against fixed results and the literal loops. AnalyzeFrequency takes a whole text, stores
 * it with its length in the state and adds to LetterCounts, which keep growing until
 * ClearLetterCounts. A text in pieces goes through AddLetterCounts instead, with the caller adding
 * up CharTotal before FrequencyOf builds the result.
 */
#include "engine/analysis/LetterFrequency.h"

#include "tests/literal/LiteralLetterFrequency.h"
#include "tests/support/Pieces.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <map>

namespace letterstat {
namespace {

// The letters with a count other than 0, with their count and share text.
struct LetterShare {
    Number Count;
    std::string_view Share;
};

// Letters missing from the map are expected with count 0, so a case names only what occurs in its
// text.
struct FrequencyCase {
    Text Input;
    std::map<char, LetterShare> Letters;
    std::string_view Ranking;
};

// Makes a string of the ranking so that it can be compared with a literal of 26 letters.
Text Letters(const std::array<char, LetterCount>& ranked) {
    return Text(ranked.begin(), ranked.end());
}

TEST(LetterFrequencyTest, AnalyzesTheDescribedTexts) {
    // Shares are taken of all bytes, not just of the letters: in AB CD the blank counts, so each
    // letter has 20 %. Lowercase letters and bytes above 127 are not counted as letters but still
    // enlarge the base.
    const FrequencyCase cases[] = {
        {"ERDBEERE",
         {{'B', {1, "mit 12,50 %"}},
          {'D', {1, "mit 12,50 %"}},
          {'E', {4, "mit 50,00 %"}},
          {'R', {2, "mit 25,00 %"}}},
         "ERBBBBBBBBBBBBBBBBBBBBBBBB"},
        {"NEBEN",
         {{'B', {1, "mit 20,00 %"}}, {'E', {2, "mit 40,00 %"}}, {'N', {2, "mit 40,00 %"}}},
         "EBBBBBBBBBBBBBBBBBBBBBBBBB"},
        {"AAB",
         {{'A', {2, "mit 66,67 %"}}, {'B', {1, "mit 33,33 %"}}},
         "ABBBBBBBBBBBBBBBBBBBBBBBBB"},
        {"ABC",
         {{'A', {1, "mit 33,33 %"}}, {'B', {1, "mit 33,33 %"}}, {'C', {1, "mit 33,33 %"}}},
         "AAAAAAAAAAAAAAAAAAAAAAAAAA"},
        {"Q" + Text(31, 'E'),
         {{'E', {31, "mit 96,88 %"}}, {'Q', {1, "mit 3,13 %"}}},
         "EQQQQQQQQQQQQQQQQQQQQQQQQQ"},
        {"AB CD",
         {{'A', {1, "mit 20,00 %"}},
          {'B', {1, "mit 20,00 %"}},
          {'C', {1, "mit 20,00 %"}},
          {'D', {1, "mit 20,00 %"}}},
         "AAAAAAAAAAAAAAAAAAAAAAAAAA"},
        {"abc", {}, "AAAAAAAAAAAAAAAAAAAAAAAAAA"},
        {"\xC4\xDF"
         "9 Z",
         {{'Z', {1, "mit 20,00 %"}}},
         "ZZZZZZZZZZZZZZZZZZZZZZZZZZ"},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(c.Input);
        AnalysisState state;
        const FrequencyResult result = AnalyzeFrequency(state, c.Input, ',');
        // Each case starts with a new state, as counts left from the case before would be added to
        // this one.
        EXPECT_EQ(state.CharTotal, c.Input.size());
        EXPECT_EQ(state.TextLength, c.Input.size());
        EXPECT_EQ(state.WorkText, c.Input);
        for (int i = 0; i < LetterCount; ++i) {
            const auto found = c.Letters.find(static_cast<char>('A' + i));
            const LetterShare expected =
                found == c.Letters.end() ? LetterShare{0, "mit 0,00 %"} : found->second;
            EXPECT_EQ(result.Counts[i], expected.Count) << char('A' + i);
            EXPECT_EQ(result.ShareTexts[i], expected.Share) << char('A' + i);
        }
        EXPECT_EQ(Letters(result.RankedLetters), c.Ranking);
    }
}

// The counts grow with each run while CharTotal is that of the latest text alone. The second ABC
// therefore gives 2 of 3, and shares may exceed 100 %, as with 8 of 4 for the repeated AAAA.
TEST(LetterFrequencyTest, AddsToTheCountsOfEarlierRuns) {
    AnalysisState state;
    AnalyzeFrequency(state, "ABC", ',');
    const FrequencyResult second = AnalyzeFrequency(state, "ABC", ',');
    EXPECT_EQ(state.CharTotal, 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(second.Counts[i], 2u);
        EXPECT_EQ(second.ShareTexts[i], "mit 66,67 %");
    }
    EXPECT_EQ(Letters(second.RankedLetters), Text(26, 'A'));

    AnalysisState onlyA;
    AnalyzeFrequency(onlyA, "AAAA", ',');
    EXPECT_EQ(AnalyzeFrequency(onlyA, "AAAA", ',').ShareTexts[0], "mit 200,00 %");
}

TEST(LetterFrequencyTest, WritesTheGivenDecimalSeparator) {
    AnalysisState state;
    // Index 1 is B, which occurs once in eight letters.
    EXPECT_EQ(AnalyzeFrequency(state, "ERDBEERE", '.').ShareTexts[1], "mit 12.50 %");
}

TEST(LetterFrequencyTest, CountsOnlyCapitalsUpToTextLength) {
    AnalysisState state;
    // The text holds the direct neighbours of the capital range, @ and [, and the bytes C1 and E1,
    // which are A and a with the top bit set. A sloppy range check would count some of them.
    state.WorkText = "AZaz@[\xC1\xE1 ZZQ";
    // Nine bytes end at the blank, so ZZQ behind it must stay uncounted.
    state.TextLength = 9;
    // A start value other than 0 shows that CountLetters adds to the counter: 5 becomes 6.
    state.LetterCounts[0] = 5;
    CountLetters(state);
    EXPECT_EQ(state.LetterCounts[0], 6u);
    EXPECT_EQ(state.LetterCounts[25], 1u);
    EXPECT_EQ(state.LetterCounts['Q' - 'A'], 0u);
}

TEST(LetterFrequencyTest, CountsNoMoreThanTheTextHolds) {
    AnalysisState state;
    state.WorkText = "AB";
    // A TextLength beyond the end of WorkText must not lead to reads past it; counting stops at
    // whichever ends first.
    state.TextLength = 1000;
    CountLetters(state);
    EXPECT_EQ(state.LetterCounts[0], 1u);
    EXPECT_EQ(state.LetterCounts[1], 1u);
}

TEST(LetterFrequencyTest, CountsLongTextsExactly) {
    testing::RandomTexts random(0xC0DE);
    // The lengths lie just below, at and just above one 8160-byte round of the vector tallies,
    // where a tally that is emptied too late or a lost remainder would show. The last length
    // exceeds 16 bits.
    for (const std::size_t length : {8159u, 8160u, 8161u, 8192u, 70001u}) {
        for (const Text& text :
             {Text(length, 'E'), random.Make(length, "EZ"), random.Make(length)}) {
            AnalysisState engine;
            AnalysisState reference;
            engine.WorkText = reference.WorkText = text;
            engine.TextLength = reference.TextLength = text.size();
            CountLetters(engine);
            literal::CountLetters(reference);
            EXPECT_EQ(engine.LetterCounts, reference.LetterCounts) << length;
        }
    }
}

struct ShareCase {
    Number Count;
    Number Base;
    std::string_view Share;
};

// The expected texts have two decimals but at most six significant digits, with zeros after those.
// 12345678 of 100000 is 12345.678 %, which becomes 12345,70. A half goes up: 1 of 32 is 3.125 %
// and gives 3,13, while 1 of 20001 lies just under 0.005 % and gives 0,00. A base of 0 gives a
// share of 0 whatever the count.
TEST(LetterFrequencyTest, FormatsSharesHalfUpFromEighteenDigits) {
    constexpr Number Max = std::numeric_limits<Number>::max();
    const ShareCase cases[] = {
        {1, 8, "mit 12,50 %"},
        {1, 800, "mit 0,13 %"},
        {125, 160, "mit 78,13 %"},
        {1, 32, "mit 3,13 %"},
        {31, 32, "mit 96,88 %"},
        {1, 3, "mit 33,33 %"},
        {2, 3, "mit 66,67 %"},
        {0, 5, "mit 0,00 %"},
        {5, 5, "mit 100,00 %"},
        {1, 20000, "mit 0,01 %"},
        {1, 20001, "mit 0,00 %"},
        {1, 200000, "mit 0,00 %"},
        {1, 3000000, "mit 0,00 %"},
        {1999999, 20000, "mit 10000,00 %"},
        {99994, 100000, "mit 99,99 %"},
        {99995, 100000, "mit 100,00 %"},
        {999999, 10000, "mit 9999,99 %"},
        {12345678, 100000, "mit 12345,70 %"},
        {1234564, 10000, "mit 12345,60 %"},
        {1234565, 10000, "mit 12345,70 %"},
        {9999996, 10000, "mit 100000,00 %"},
        {123456789, 100, "mit 123457000,00 %"},
        {10000, 1, "mit 1000000,00 %"},
        {Max, 1, "mit 1844670000000000000000,00 %"},
        {Max, Max, "mit 100,00 %"},
        {1, Max, "mit 0,00 %"},
        {0, 0, "mit 0,00 %"},
        {7, 0, "mit 0,00 %"},
    };
    for (const ShareCase& c : cases) {
        EXPECT_EQ(FormatShare(c.Count, c.Base, ','), c.Share) << c.Count << " / " << c.Base;
    }
}

TEST(LetterFrequencyTest, FormatShareRaisesNoFloatingPointTrapForBaseZero) {
    // The flags are sticky, so any raised earlier in the process would otherwise be seen by the
    // check below.
    std::feclearexcept(FE_ALL_EXCEPT);
    FormatShare(3, 0, ',');
    // Zero by zero is tried as well because it raises the invalid flag, whereas 3 by 0 raises the
    // one for division by zero.
    FormatShare(0, 0, ',');
    EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

// Ranks run from the greatest count down, and the letter with the smallest count above 0 fills the
// places left over. With B and D at 5, E and G at 3, and H and Z at 1, the result is B, E and then
// H throughout. If all counts are 0, A fills every place.
TEST(LetterFrequencyTest, RanksEachDistinctCountOnceWithTheFirstLetterOfATie) {
    struct RankCase {
        std::array<Number, LetterCount> Counts;
        std::string_view Ranking;
    };
    // The last case needs the full width of a count: cut to 32 bits, A would have 0 and E would
    // have 1, and the ranking would be E alone.
    const RankCase cases[] = {
        {{}, "AAAAAAAAAAAAAAAAAAAAAAAAAA"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9},
         "ZZZZZZZZZZZZZZZZZZZZZZZZZZ"},
        {{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
         "ZYXWVUTSRQPONMLKJIHGFEDCBA"},
        {{0, 5, 0, 5, 3, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "BEHHHHHHHHHHHHHHHHHHHHHHHH"},
        {{1ull << 40, 0, 0, 0, (1ull << 40) + 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0,          0, 0, 0},
         "EAAAAAAAAAAAAAAAAAAAAAAAAA"},
    };
    for (const RankCase& c : cases) {
        EXPECT_EQ(Letters(RankLetters(c.Counts)), c.Ranking);
    }
}

TEST(LetterFrequencyTest, MatchesTheLoopsOnRandomTexts) {
    testing::RandomTexts random(0xF2E9);
    for (const std::string_view alphabet :
         {testing::AllBytes, testing::TwoLetters, testing::ThreeLetters,
          std::string_view("ABCDEFGaz ")}) {
        // Both states live through all lengths, so the counts of many texts pile up and the
        // comparison also covers shares above 100 %.
        AnalysisState engine;
        AnalysisState reference;
        for (std::size_t length = 0; length <= 300; ++length) {
            const Text text = random.Make(length, alphabet);
            const FrequencyResult fast = AnalyzeFrequency(engine, text, ',');
            const FrequencyResult plain = literal::AnalyzeFrequency(reference, text, ',');
            ASSERT_EQ(fast.Counts, plain.Counts) << text;
            ASSERT_EQ(fast.ShareTexts, plain.ShareTexts) << text;
            ASSERT_EQ(fast.RankedLetters, plain.RankedLetters) << text;
            // Clearing now and then brings the counts back to small values; both states must be
            // cleared together or they would drift apart.
            if (length % 50 == 0) {
                ClearLetterCounts(engine);
                ClearLetterCounts(reference);
            }
        }
    }
}

TEST(LetterFrequencyTest, RanksRandomCountsWithManyTiesLikeTheLoops) {
    testing::RandomTexts random(0x7A9C);
    // A spread of 2 allows only the counts 0 and 1, so nearly all letters tie, while ties are rare
    // with a million.
    for (const Number spread : {2u, 4u, 30u, 1000000u}) {
        for (int round = 0; round < 300; ++round) {
            AnalysisState state;
            for (Number& count : state.LetterCounts) {
                count = random.Below(spread);
            }
            // The copy gives RankLetters an input that doesn't depend on what the literal version
            // does with the state.
            const auto counts = state.LetterCounts;
            EXPECT_EQ(RankLetters(counts), literal::RankLetters(state));
        }
    }
}

// The way a text is cut must not matter: each cutting has to give the same counts, shares and
// ranking as the text analyzed in one go.
TEST(LetterFrequencyTest, PiecesAddUpToTheCountsOfTheWholeText) {
    testing::RandomTexts random(0xF4E9);
    for (std::size_t length = 1; length <= 40; ++length) {
        // Odd lengths use the letters at both ends of the range and their neighbours, which makes
        // mistakes at its borders likely to show.
        const Text text = random.Make(length, length % 2 == 0 ? testing::AllBytes : "ABZaz[@");
        AnalysisState whole;
        const FrequencyResult expected = AnalyzeFrequency(whole, text, ',');
        for (const testing::Cutting& pieces : testing::CuttingsOf(text, random)) {
            AnalysisState state;
            for (const std::string_view piece : pieces) {
                AddLetterCounts(state, piece);
                // AddLetterCounts is given only the piece to count, and the total is kept here.
                // Without this line the shares would have no base.
                state.CharTotal += piece.size();
            }
            const FrequencyResult result = FrequencyOf(state, ',');
            ASSERT_EQ(result.Counts, expected.Counts) << ::testing::PrintToString(text);
            ASSERT_EQ(result.ShareTexts, expected.ShareTexts);
            ASSERT_EQ(result.RankedLetters, expected.RankedLetters);
        }
    }
    // Pieces long enough for the vector tallies, cut off their boundaries.
    const Text text = random.Make(5000, testing::MostlyLetters);
    AnalysisState whole;
    const FrequencyResult expected = AnalyzeFrequency(whole, text, ',');
    AnalysisState state;
    // The 5000 bytes make fifteen pieces of 333 and a last one of 5, which substr cuts to what is
    // left.
    for (std::size_t done = 0; done < text.size(); done += 333) {
        AddLetterCounts(state, std::string_view(text).substr(done, 333));
    }
    // Only the counts are compared, since CharTotal was not kept for these pieces.
    EXPECT_EQ(state.LetterCounts, expected.Counts);
}

// Long texts in pieces of random lengths up to a few 8160-byte rounds of the vector tallies, each
// piece starting anywhere, for alphabets of every byte, of the bytes beside A and Z, and of one
// letter that fills an 8-bit tally: about 1.3 MB in all, against the counting loop.
TEST(LetterFrequencyTest, LongPiecesAddUpLikeTheCountingLoop) {
    testing::RandomTexts random(0xADD5);
    for (const std::string_view alphabet :
         {testing::AllBytes, testing::MostlyLetters, std::string_view("@AZ[`az\xC1"),
          std::string_view("EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEQ")}) {
        AnalysisState engine;
        AnalysisState reference;
        reference.WorkText = random.Make(330'000, alphabet);
        reference.TextLength = reference.WorkText.size();
        // The view refers to the reference's own WorkText, so that string must stay unchanged
        // while the pieces are taken from it.
        const std::string_view text(reference.WorkText);
        for (std::size_t done = 0; done < text.size();) {
            // About one piece in four is shorter than 100 bytes; the others can reach just past
            // three rounds, which are 24480 bytes. A length of 0 gives an empty piece, which must
            // add nothing.
            const std::size_t length = random.Below(random.Below(4) == 0 ? 100 : 25'000);
            AddLetterCounts(engine, text.substr(done, length));
            // This may step past the end with the last piece. The loop condition then stops before
            // substr could be called with a start beyond the text, which would throw.
            done += length;
        }
        literal::CountLetters(reference);
        EXPECT_EQ(engine.LetterCounts, reference.LetterCounts)
            << ::testing::PrintToString(alphabet);
    }
}

} // namespace
} // namespace letterstat
