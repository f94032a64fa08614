/*
 * Compares the ranked bigram places of a collector fed in pieces with those of a literal loop over
 * the whole text. Both results are brought into the same list form, so that bigram, count and rank
 * must all agree. A pair that straddles a cut has to be counted as if the text had come in one
 * piece, and the tests vary the cuts, the alphabets and the carry interval to check that.
 */
#include "engine/counting/BigramCollector.h"

#include "tests/literal/LiteralBigramRanking.h"
#include "tests/support/Pieces.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

using PlaceList = std::vector<std::pair<Text, Number>>;

// Takes over the whole array, so places that a short text leaves unfilled are compared too.
PlaceList Listed(const std::array<BigramPlace, BigramPlaceCount>& places) {
    PlaceList list;
    for (const BigramPlace& place : places) {
        list.emplace_back(place.Bigram, place.Count);
    }
    return list;
}

// Pieces go in text order, since the last byte of one forms a pair with the first byte of the
// next. The places are read only after the last piece.
PlaceList Collected(const testing::Cutting& pieces) {
    BigramCollector collector;
    for (const std::string_view piece : pieces) {
        collector.Add(piece);
    }
    return Listed(collector.Places());
}

// Each text gets a state of its own, so nothing counted for an earlier text can enter the expected
// places.
PlaceList LiteralPlaces(std::string_view text) {
    AnalysisState state;
    return Listed(literal::RankBigrams(state, text));
}

TEST(BigramCollectorTest, PiecesGiveThePlacesOfTheLiteralLoopAtEveryCut) {
    testing::RandomTexts random(0xC011);
    for (const std::string_view alphabet :
         {testing::AllBytes, testing::TwoLetters, testing::ThreeLetters, testing::MarkerAndLetters,
          std::string_view("A\r\n")}) {
        for (std::size_t length = 0; length <= 40; ++length) {
            const Text text = random.Make(length, alphabet);
            const PlaceList expected = LiteralPlaces(text);
            for (const testing::Cutting& pieces : testing::CuttingsOf(text, random)) {
                ASSERT_EQ(Collected(pieces), expected) << ::testing::PrintToString(text);
            }
        }
    }
}

// Long texts of few pairs keep only ten occurrences of each; the counts of the rest decide ties
// and exchanges all the same.
TEST(BigramCollectorTest, LongTextsInPiecesGiveThePlacesOfTheLiteralLoop) {
    testing::RandomTexts random(0xC012);
    for (const std::string_view alphabet :
         {testing::TwoLetters, testing::ThreeLetters, testing::QuestionMarks, testing::AllBytes}) {
        for (const std::size_t length : {300, 1000, 2500}) {
            const Text text = random.Make(length, alphabet);
            const PlaceList expected = LiteralPlaces(text);
            testing::Cutting pieces;
            // Cutting through a string_view makes no copies, so the pieces point into text, which
            // must outlive them. substr shortens the last piece: 300 bytes give three pieces of 97
            // and one of 9.
            for (std::size_t done = 0; done < text.size(); done += 97) {
                pieces.push_back(std::string_view(text).substr(done, 97));
            }
            ASSERT_EQ(Collected(pieces), expected) << alphabet << " " << length;
        }
    }
}

// Every byte value, in both places of a pair.
TEST(BigramCollectorTest, CountsPairsOfEveryByteValue) {
    Text text;
    for (int round = 0; round < 3; ++round) {
        for (int byte = 0; byte < 256; ++byte) {
            text += static_cast<char>(byte);
            text += "AB";
        }
    }
    testing::RandomTexts random(0xC013);
    const PlaceList expected = LiteralPlaces(text);
    EXPECT_EQ(Collected({text}), expected);
    EXPECT_EQ(Collected(testing::CuttingsOf(text, random).back()), expected);
    // AB is appended 3 * 256 = 768 times. The byte put before it adds no further AB, not even when
    // it is A or B itself: AAB and BAB hold one each.
    EXPECT_EQ(expected.front(), PlaceList::value_type("AB", 768));
}

TEST(BigramCollectorTest, CarriesIntoWideCountersWithoutLosingAny) {
    testing::RandomTexts random(0xC014);
    for (const std::string_view alphabet : {testing::TwoLetters, testing::AllBytes}) {
        // The 700 bytes arrive as 14 pieces of 50. The interval may change when counts are
        // carried, but not the places that result.
        for (const Number carryEvery : {1, 7, 64}) {
            const Text text = random.Make(700, alphabet);
            BigramCollector collector(carryEvery);
            for (std::size_t done = 0; done < text.size(); done += 50) {
                collector.Add(std::string_view(text).substr(done, 50));
            }
            EXPECT_EQ(Listed(collector.Places()), LiteralPlaces(text)) << carryEvery;
        }
    }
}

TEST(BigramCollectorTest, LengthIsTheSumOfThePieces) {
    BigramCollector collector;
    // The empty piece must not make the collector forget the blank before it, which pairs with the
    // D that follows. Likewise RE exists only across the last cut.
    for (const std::string_view piece : {"ENDE ", "", "DER R", "ENNEN"}) {
        collector.Add(piece);
    }
    EXPECT_EQ(collector.Length(), 15u);
    EXPECT_EQ(Listed(collector.Places()), LiteralPlaces("ENDE DER RENNEN"));
}

} // namespace
} // namespace letterstat
