#include "engine/solvers/VigenereSolver.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/statistics/ReferenceTable.h"
#include "tests/support/GermanProse.h"
#include "tests/support/GermanSample.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace letterstat {
namespace {

using Coincidences = std::array<std::optional<double>, MaxPeriod>;
using ColumnSizes = std::array<Number, MaxPeriod>;

// Coincidences of a text with the given ones at the listed periods and 0.045 elsewhere; every
// column of period p holds letters / p letters.
Coincidences With(std::initializer_list<std::pair<int, double>> values) {
    Coincidences periods;
    periods.fill(0.045);
    for (const auto& [period, value] : values) {
        periods[period - 1] = value;
    }
    return periods;
}

ColumnSizes Columns(Number letters) {
    ColumnSizes sizes{};
    for (int p = 1; p <= MaxPeriod; ++p) {
        sizes[p - 1] = letters / static_cast<Number>(p);
    }
    return sizes;
}

// Coordinate ascent with the whole sample scored again for every candidate letter.
bool LiteralRefine(Text& key, std::string_view sample, const QuadgramTable& quadgrams) {
    double best = quadgrams.Score(DecryptVigenere(sample, key));
    bool changed = false;
    for (bool improved = true; improved;) {
        improved = false;
        for (char& letter : key) {
            for (char candidate = 'A'; candidate <= 'Z'; ++candidate) {
                const char current = letter;
                if (candidate == current) {
                    continue;
                }
                letter = candidate;
                const double score = quadgrams.Score(DecryptVigenere(sample, key));
                if (score > best + 1e-9) {
                    best = score;
                    improved = changed = true;
                } else {
                    letter = current;
                }
            }
        }
    }
    return changed;
}

// Only the quadgrams of the changed column are scored again, to the same decisions: short and
// long keys (a quadgram then holds one letter of a column or several), keys one or several letters
// off, samples with bytes other than capitals.
TEST(VigenereSolverTest, RefinesTheKeyAsScoringTheWholeSampleWould) {
    const Text& prose = testing::GermanProseLetters();
    std::mt19937_64 random(0x4EF);
    const auto below = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    for (int round = 0; round < 60; ++round) {
        const std::size_t period = 1 + below(12);
        Text key;
        for (std::size_t k = 0; k < period; ++k) {
            key += static_cast<char>('A' + below(26));
        }
        Text sample = prose.substr(below(prose.size() - 2000), 30 + below(1500));
        const Text plainKey = key;
        for (std::size_t k = 0; k < sample.size(); ++k) {
            sample[k] = static_cast<char>('A' + (sample[k] - 'A' + key[k % period] - 'A') % 26);
        }
        if (round % 5 == 0) {
            sample.insert(below(sample.size()), " 7\n");
        }
        for (std::size_t off = 1 + below(period); off > 0; --off) {
            key[below(period)] = static_cast<char>('A' + below(26));
        }
        Text literal = key;
        const bool literalChanged = LiteralRefine(literal, sample, GermanQuadgrams());
        Text refined = key;
        EXPECT_EQ(RefineVigenereKey(refined, sample, GermanQuadgrams()), literalChanged);
        ASSERT_EQ(refined, literal) << "round " << round << ", key " << plainKey;
    }
}

// The cases the random windows reach seldom or never: keys of one to three letters on a longer
// sample, samples of fewer than four letters or so short that most columns of a long key are
// empty, and the longest sample with the longest key.
TEST(VigenereSolverTest, RefinesShortKeysAndTheEndsOfTheSampleLengthAsTheWholeSampleWould) {
    struct RefineCase {
        const char* Name;
        std::size_t Letters;
        Text Key;
        Text Start;
    };
    const RefineCase cases[] = {
        {"period 1", 3000, "Q", "E"},
        {"period 2", 3000, "KO", "XB"},
        {"period 3", 3000, "ABC", "AXC"},
        {"three letters", 3, "KRYPTO", "AAAAAA"},
        {"five letters, key of 20", 5, "SCHLUESSELWORTGEHEIM", "AAAAAAAAAAAAAAAAAAAA"},
        {"10,000 letters, key of 20", RefinementLetters, "SCHLUESSELWORTGEHEIM",
         "SCHLAESSELWQRTGEHEIZ"},
    };
    for (const RefineCase& c : cases) {
        const Text sample =
            testing::Vigenere(testing::GermanProseLetters().substr(1000, c.Letters), c.Key);
        Text literal = c.Start;
        const bool literalChanged = LiteralRefine(literal, sample, GermanQuadgrams());
        Text refined = c.Start;
        EXPECT_EQ(RefineVigenereKey(refined, sample, GermanQuadgrams()), literalChanged) << c.Name;
        EXPECT_EQ(refined, literal) << c.Name;
    }
}

// Of letters with equal scores the ascent takes the first from A to Z, unless the current letter
// is one of them. The table holds two quadgrams of equal counts, and the cipher MBCD turns into
// the one, ABCD, under the key letter M and into the other, XBCD, under P.
TEST(VigenereSolverTest, RefinementKeepsTiesToTheFirstLetterOrTheCurrentOne) {
    const QuadgramCount counts[] = {{"ABCD", 5}, {"XBCD", 5}};
    const QuadgramTable table(counts);
    struct TieCase {
        Text Start;
        Text Refined;
        bool Changed;
    };
    const TieCase cases[] = {{"AAAA", "MAAA", true}, {"PAAA", "PAAA", false}};
    for (const TieCase& c : cases) {
        Text literal = c.Start;
        EXPECT_EQ(LiteralRefine(literal, "MBCD", table), c.Changed) << c.Start;
        EXPECT_EQ(literal, c.Refined);
        Text refined = c.Start;
        EXPECT_EQ(RefineVigenereKey(refined, "MBCD", table), c.Changed) << c.Start;
        EXPECT_EQ(refined, c.Refined);
    }
}

// A letter that changes sends the ascent back to the columns up to three before it. In the one
// window of a four-letter sample and a seven-letter key, column 0 first turns W into D, then
// column 3 turns Y into Z, after which column 0 does better with F.
TEST(VigenereSolverTest, RefinementSweepsAgainTheColumnsThatShareAWindowWithAChangedOne) {
    const QuadgramCount counts[] = {{"DBCY", 1}, {"DBCZ", 2}, {"FBCZ", 3}};
    const QuadgramTable table(counts);
    Text literal = "AAAAAAA";
    EXPECT_TRUE(LiteralRefine(literal, "WBCY", table));
    EXPECT_EQ(literal, "RAAZAAA");
    Text refined = "AAAAAAA";
    EXPECT_TRUE(RefineVigenereKey(refined, "WBCY", table));
    EXPECT_EQ(refined, "RAAZAAA");
}

TEST(VigenereSolverTest, ChoosesTheSmallestPeriodNearTheHighest) {
    struct PeriodCase {
        const char* Name;
        Coincidences Periods;
        ColumnSizes Sizes;
        int Period;
    };
    const PeriodCase cases[] = {
        {"clear key length", With({{7, 0.075}, {14, 0.076}}), Columns(3000), 7},
        {"multiple far higher", With({{7, 0.064}, {14, 0.076}}), Columns(3000), 14},
        {"just within the margin", With({{5, 0.0665}, {10, 0.0760}}), Columns(3000), 5},
        {"just outside the margin", With({{5, 0.0655}, {10, 0.0760}}), Columns(3000), 10},
        {"short columns do not count", With({{4, 0.074}, {19, 0.095}}), Columns(400), 4},
        {"no period has 40 letters a column", With({{3, 0.08}}), Columns(39), 1},
        {"plain German", With({{1, 0.076}, {2, 0.077}, {3, 0.075}}), Columns(3000), 1},
        {"no coincidence at all", Coincidences{}, Columns(3000), 1},
    };
    for (const PeriodCase& c : cases) {
        EXPECT_EQ(ChooseVigenerePeriod(c.Periods, c.Sizes), c.Period) << c.Name;
    }
}

TEST(VigenereSolverTest, DecryptsWithTheKeyInTurn) {
    EXPECT_EQ(DecryptVigenere("LXFOPVEFRNHR", "LEMON"), "ATTACKATDAWN");
    EXPECT_EQ(DecryptVigenere("LXF OPV-EFR", "LEMON"), "ATT ACK-ATD");
    EXPECT_EQ(DecryptVigenere("ABZ", "B"), "ZAY");
    EXPECT_EQ(DecryptVigenere("HALLO", ""), "HALLO");
    EXPECT_EQ(DecryptVigenere("", "KEY"), "");
}

TEST(VigenereSolverTest, BreaksRealProse) {
    struct VigenereKeyCase {
        std::size_t Letters;
        Text Key;
    };
    // From 15 letters a column on, too short for the column coincidence; "A" is plain German.
    const VigenereKeyCase cases[] = {{3000, "GEHEIMNIS"},   {600, "KRYPTO"}, {300, "Q"},
                                     {1200, "ABC"},         {90, "KRYPTO"},  {45, "XQJ"},
                                     {180, "WORTSCHLANGE"}, {200, "A"},      {12000, "ZUFALL"}};
    for (const auto& [letters, key] : cases) {
        const std::vector<Text> texts{
            testing::Vigenere(testing::GermanProseLetters().substr(2000, letters), key)};
        const VigenereSolution solution =
            SolveVigenere(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
        EXPECT_EQ(solution.Period, static_cast<int>(key.size())) << key;
        EXPECT_EQ(solution.Key, key);
    }
}

TEST(VigenereSolverTest, TakesTheGivenPeriodAndEachTextFromItsStart) {
    const Text& prose = testing::GermanProseLetters();
    const Text key = "SCHLUESSEL";
    // Two texts of odd lengths, each enciphered from its first letter.
    const std::vector<Text> texts{testing::Vigenere(prose.substr(0, 1503), key),
                                  testing::Vigenere(prose.substr(5000, 1497), key)};
    const VigenereSolution found =
        SolveVigenere(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
    EXPECT_EQ(found.Key, key);
    const VigenereSolution given = SolveVigenere(texts, GermanReference(), GermanQuadgrams(), 5);
    EXPECT_EQ(given.Period, 5);
    EXPECT_EQ(given.Key.size(), 5u);
    ASSERT_TRUE(found.Periods[9].has_value());
    EXPECT_GT(*found.Periods[9], 0.065);
    EXPECT_LT(*found.Periods[8], 0.055);
}

TEST(VigenereSolverTest, TextsWithoutEnoughLettersGivePeriodOne) {
    for (const std::vector<Text>& texts :
         {std::vector<Text>{}, std::vector<Text>{""}, std::vector<Text>{"", "AB"}}) {
        const VigenereSolution solution =
            SolveVigenere(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
        EXPECT_EQ(solution.Period, 1);
        EXPECT_EQ(solution.Key.size(), 1u);
    }
}

} // namespace
} // namespace letterstat
