#include "engine/quadgrams/QuadgramScore.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/quadgrams/QuadgramSums.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "tests/support/GermanProse.h"
#include "tests/support/PieceCutter.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <vector>

#include <iostream>

namespace letterstat {
namespace {

// The literal sum: each quadgram of the capitals in turn, in one running sum.
double LiteralScore(const QuadgramTable& table, std::string_view text) {
    std::string capitals;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            capitals += c;
        }
    }
    double sum = 0;
    for (std::size_t i = 0; i + 4 <= capitals.size(); ++i) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned>(capitals[i + k] - 'A'); };
        sum += table.LogProbability(QuadgramTable::Index(at(0), at(1), at(2), at(3)));
    }
    return sum;
}

// German values are whole multiples of 2^-22, so every order of summing gives the same double.
TEST(QuadgramScoreTest, PiecesGiveTheExactSumOfTheWholeText) {
    const QuadgramTable& table = GermanQuadgrams();
    testing::RandomTexts random(0x5C0);
    const Text& prose = testing::GermanProseLetters();
    for (const std::size_t length : {0, 1, 3, 4, 5, 7, 8, 11, 64, 1000, 20000}) {
        for (const bool mixed : {false, true}) {
            Text text = prose.substr(length, length);
            if (mixed) { // bytes other than capitals in between, skipped
                for (std::size_t at = 0; at < text.size(); at += 1 + random.Below(9)) {
                    text.insert(at, 1, "a 9\n\xC4"[random.Below(5)]);
                }
            }
            const double expected = LiteralScore(table, text);
            EXPECT_EQ(table.Score(text), expected) << length;
            for (int round = 0; round < 20; ++round) {
                QuadgramScore score(table);
                for (const std::string_view piece : testing::CutIntoPieces(text, random)) {
                    score.Add(piece);
                }
                ASSERT_EQ(score.Total(), expected) << length << " " << mixed;
            }
        }
    }
}

// The portable sum and that of the level in use (the test runs once per level): every length
// across the vector steps, then long texts, over a megabyte in all.
TEST(QuadgramScoreTest, EveryWayOfSummingGivesTheLiteralSum) {
    const QuadgramTable& table = GermanQuadgrams();
    testing::RandomTexts random(0x5C1);
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 300; ++length) {
        lengths.push_back(length);
    }
    for (std::size_t k = 0; k < 20; ++k) {
        lengths.push_back(50'000 + 7 * k);
    }
    for (const std::size_t length : lengths) {
        const Text text = random.Make(length, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const auto* c = reinterpret_cast<const unsigned char*>(text.data());
        const double expected = LiteralScore(table, text);
        ASSERT_EQ(quadgram_sums::Portable(table, c, length), expected) << length;
        ASSERT_EQ(quadgram_sums::Fastest(table, c, length), expected) << length;
    }
}

TEST(QuadgramScoreTest, NoQuadgramSpansTwoTexts) {
    const QuadgramTable& table = GermanQuadgrams();
    QuadgramScore score(table);
    for (const std::string_view text : {"EINE", "RDE", "", "UNDDERDIE"}) {
        score.Add(text.substr(0, 2));
        score.Add(text.substr(std::min<std::size_t>(2, text.size())));
        score.EndText();
    }
    EXPECT_EQ(score.Total(), table.Score("EINE") + table.Score("UNDDERDIE"));
}

} // namespace
} // namespace letterstat
