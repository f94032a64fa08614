#include "engine/solvers/AutokeySolver.h"

#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/SplitMix64.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/statistics/ReferenceTable.h"
#include "engine/text/CapitalLetters.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <vector>

namespace letterstat {
namespace {

Text Autokey(const Text& plain, const Text& key) {
    return EncipherText(AutokeyKey{key}, plain);
}

// The quadgram score of every text deciphered under the key, each on its own.
double PlainScore(const Text& key, const std::vector<Text>& texts, const QuadgramTable& table) {
    double score = 0;
    for (const Text& text : texts) {
        score += table.Score(DecipherText(AutokeyKey{key}, CapitalsOf(text)));
    }
    return score;
}

// Coordinate ascent with the whole plaintext deciphered and scored again for every candidate.
bool LiteralRefine(Text& key, const std::vector<Text>& texts, const QuadgramTable& table) {
    double best = PlainScore(key, texts, table);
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
                const double score = PlainScore(key, texts, table);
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

// Only the quadgrams of the changed chain are scored again, to the same decisions: keywords of
// one to three letters (a quadgram holds several letters of a chain) and longer, several texts,
// texts shorter than the keyword or than a quadgram, bytes other than capitals.
TEST(AutokeySolverTest, RefinesTheKeyAsScoringTheWholePlaintextWould) {
    const Text& prose = testing::GermanProseLetters();
    SplitMix64 random(0xA70);
    for (int round = 0; round < 40; ++round) {
        const std::size_t length = 1 + random.Below(MaxAutokeyLength);
        Text key;
        for (std::size_t k = 0; k < length; ++k) {
            key += static_cast<char>('A' + random.Below(LetterCount));
        }
        std::vector<Text> texts;
        for (std::size_t t = 1 + random.Below(3); t > 0; --t) {
            const std::size_t letters = round % 7 == 0 ? random.Below(8) : 20 + random.Below(400);
            texts.push_back(Autokey(prose.substr(random.Below(prose.size() - 500), letters), key));
        }
        if (round % 5 == 0 && !texts.front().empty()) {
            texts.front().insert(random.Below(texts.front().size()), " 7\n");
        }
        Text start = key;
        for (std::size_t off = 1 + random.Below(length); off > 0; --off) {
            start[random.Below(length)] = static_cast<char>('A' + random.Below(LetterCount));
        }
        Text literal = start;
        const bool literalChanged = LiteralRefine(literal, texts, GermanQuadgrams());
        Text refined = start;
        EXPECT_EQ(RefineAutokeyKey(refined, texts, GermanQuadgrams()), literalChanged);
        ASSERT_EQ(refined, literal) << "round " << round << ", key " << key << ", start " << start;
    }
}

// A letter that changes sends the ascent back to the chains up to three before it. The one window
// of a four-letter text lies within a seven-letter keyword: chain 0 first turns W into D, then
// chain 3 turns Y into Z, after which chain 0 does better with F.
TEST(AutokeySolverTest, RefinementSweepsAgainTheChainsThatShareAWindowWithAChangedOne) {
    const QuadgramCount counts[] = {{"DBCY", 1}, {"DBCZ", 2}, {"FBCZ", 3}};
    const QuadgramTable table(counts);
    const std::vector<Text> texts{"WBCY"};
    Text literal = "AAAAAAA";
    EXPECT_TRUE(LiteralRefine(literal, texts, table));
    EXPECT_EQ(literal, "RAAZAAA");
    Text refined = "AAAAAAA";
    EXPECT_TRUE(RefineAutokeyKey(refined, texts, table));
    EXPECT_EQ(refined, "RAAZAAA");
}

// The published keyword on 300 letters, and keywords from one letter to the longest, down to
// about 12 letters a chain and up past the letters on which the lengths are compared; the
// plaintext comes back through the cipher table.
TEST(AutokeySolverTest, BreaksRealProse) {
    struct AutokeyKeyCase {
        std::size_t Letters;
        Text Key;
    };
    const AutokeyKeyCase cases[] = {
        {300, "QUEENLY"}, {100, "KRYPTO"},       {5000, "GEHEIMNIS"}, {300, "Q"},   {200, "A"},
        {60, "XQJ"},      {240, "WORTSCHLANGE"}, {100, "SCHLUESSEL"}, {400, "ABAB"}};
    for (const auto& [letters, key] : cases) {
        const Text plain = testing::GermanProseLetters().substr(4000, letters);
        const std::vector<Text> texts{Autokey(plain, key)};
        const AutokeySolution solution =
            SolveAutokey(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
        EXPECT_EQ(solution.Length, static_cast<int>(key.size())) << key;
        EXPECT_EQ(solution.Key, key);
        EXPECT_EQ(DecipherText(AutokeyKey{solution.Key}, texts.front()), plain) << key;
    }
}

TEST(AutokeySolverTest, TakesTheGivenLengthAndEachTextFromItsStart) {
    const Text& prose = testing::GermanProseLetters();
    const Text key = "KAISER";
    const std::vector<Text> texts{Autokey(prose.substr(0, 53), key),
                                  Autokey(prose.substr(5000, 47), key),
                                  Autokey(prose.substr(9000, 41), key)};
    const AutokeySolution found =
        SolveAutokey(texts, GermanReference(), GermanQuadgrams(), std::nullopt);
    EXPECT_EQ(found.Key, key);
    ASSERT_TRUE(found.Lengths[5].has_value());
    ASSERT_TRUE(found.Lengths[4].has_value());
    EXPECT_GT(*found.Lengths[5], *found.Lengths[4] + 0.5);
    struct GivenCase {
        int Given;
        int Length;
    };
    for (const GivenCase c :
         {GivenCase{6, 6}, GivenCase{3, 3}, GivenCase{0, 1}, GivenCase{40, 12}}) {
        const AutokeySolution given =
            SolveAutokey(texts, GermanReference(), GermanQuadgrams(), c.Given);
        EXPECT_EQ(given.Length, c.Length) << c.Given;
        EXPECT_EQ(given.Key.size(), static_cast<std::size_t>(c.Length)) << c.Given;
        EXPECT_EQ(given.Key == key, c.Given == 6) << c.Given;
    }
}

TEST(AutokeySolverTest, TextsWithoutEnoughLettersGiveADefinedKey) {
    struct ShortCase {
        std::vector<Text> Texts;
        std::optional<int> Given;
        int Length;
    };
    const ShortCase cases[] = {{{}, std::nullopt, 1},
                               {{""}, std::nullopt, 1},
                               {{"", "AB"}, std::nullopt, 1},
                               {{"ABC", "XYZ"}, std::nullopt, 1},
                               {{"ABCDEF"}, std::nullopt, 1},
                               {{}, 5, 5},
                               {{"QW"}, 12, 12}};
    for (const ShortCase& c : cases) {
        const AutokeySolution solution =
            SolveAutokey(c.Texts, GermanReference(), GermanQuadgrams(), c.Given);
        EXPECT_EQ(solution.Length, c.Length);
        EXPECT_EQ(solution.Key.size(), static_cast<std::size_t>(c.Length));
        EXPECT_EQ(solution.Key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), Text::npos);
    }
}

} // namespace
} // namespace letterstat
