/*
 * Ranks the two-byte sequences of a text into a fixed number of places and checks bigrams, counts
 * and order. Fixed texts pin the results, including the filler places of short texts, and random
 * or specially built texts are compared with the literal implementation. Each run gets its text as
 * an argument and leaves its length in the state's TextLength, the one field it may change.
 */
#include "engine/analysis/BigramRanking.h"

#include "tests/literal/LiteralBigramRanking.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <vector>

namespace letterstat {
namespace {

using PlaceList = std::vector<std::pair<Text, Number>>;

// Turns the places into pairs, which compare with == and print readably when a test fails.
PlaceList Listed(const std::array<BigramPlace, BigramPlaceCount>& places) {
    PlaceList list;
    for (const BigramPlace& place : places) {
        list.emplace_back(place.Bigram, place.Count);
    }
    return list;
}

// The expected places, filled up to ten with the marker at places n - 2 and n - 1 and empty ones.
PlaceList Expected(PlaceList bigrams, std::size_t textLength) {
    // EINE RENNE has 10 bytes and 7 listed bigrams, so places 8 and 9 get the marker and place 10
    // stays empty. Adding to the place, not subtracting from the unsigned length, keeps an empty
    // text from wrapping around.
    for (std::size_t place = bigrams.size() + 1; place <= BigramPlaceCount; ++place) {
        bigrams.emplace_back(place + 1 <= textLength ? "??" : "", 0);
    }
    return bigrams;
}

struct BigramCase {
    std::string_view Text;
    PlaceList Bigrams;
};

// A bigram gets an entry at each position, counting its occurrences from there on, so EN appears
// with 3 and again with 2. A text of n bytes has n - 3 entries; the last two bigrams only add to
// earlier counts. Ties follow from exchanges: in EINE RENNE, NE swaps with EI, which lands behind
// IN.
TEST(BigramRankingTest, RanksTheDescribedTexts) {
    const BigramCase cases[] = {
        {"ENDE DER RENNEN",
         {{"EN", 3},
          {"DE", 2},
          {"EN", 2},
          {"E ", 1},
          {" D", 1},
          {"DE", 1},
          {"ER", 1},
          {"R ", 1},
          {" R", 1},
          {"RE", 1}}},
        {"EINE RENNE",
         {{"NE", 2}, {"IN", 1}, {"EI", 1}, {"E ", 1}, {" R", 1}, {"RE", 1}, {"EN", 1}}},
        {"AAAA", {{"AA", 3}}},
        {"ABAB", {{"AB", 2}}},
        {"ABCDEFGHIJKL",
         {{"AB", 1},
          {"BC", 1},
          {"CD", 1},
          {"DE", 1},
          {"EF", 1},
          {"FG", 1},
          {"GH", 1},
          {"HI", 1},
          {"IJ", 1}}},
        {"En EN en", {{"En", 1}, {"n ", 1}, {" E", 1}, {"EN", 1}, {"N ", 1}}},
        {"AB\r\nAB\r\nAB",
         {{"AB", 3}, {"B\r", 2}, {"\r\n", 2}, {"\nA", 2}, {"AB", 2}, {"B\r", 1}, {"\r\n", 1}}},
        {"A??A??", {{"A?", 2}, {"??", 2}, {"?A", 1}}},
        {"????", {{"??", 3}}},
        {"AAAAAAAAAAAAB",
         {{"AA", 11},
          {"AA", 10},
          {"AA", 9},
          {"AA", 8},
          {"AA", 7},
          {"AA", 6},
          {"AA", 5},
          {"AA", 4},
          {"AA", 3},
          {"AA", 2}}},
    };
    for (const auto& [text, bigrams] : cases) {
        AnalysisState state;
        EXPECT_EQ(Listed(RankBigrams(state, text)), Expected(bigrams, text.size()))
            << ::testing::PrintToString(Text(text));
        EXPECT_EQ(state.TextLength, text.size());
    }
}

// Two bytes give one marker, three give two, and only the fourth byte brings a real bigram. An
// empty place prints as a bare 0.
TEST(BigramRankingTest, GivesShortTextsMarkersAndEmptyPlaces) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "0 0 0 0 0 0 0 0 0 0"},           {"A", "0 0 0 0 0 0 0 0 0 0"},
        {"AB", "??0 0 0 0 0 0 0 0 0 0"},       {"ABC", "??0 ??0 0 0 0 0 0 0 0 0"},
        {"ABCD", "AB1 ??0 ??0 0 0 0 0 0 0 0"},
    };
    for (const auto& [text, places] : cases) {
        AnalysisState state;
        Text listed;
        for (const BigramPlace& place : RankBigrams(state, text)) {
            // The first place always adds at least its count, so the separator is left out only
            // before that one.
            listed += (listed.empty() ? "" : " ") + place.Bigram + std::to_string(place.Count);
        }
        EXPECT_EQ(listed, places) << text;
        EXPECT_EQ(state.TextLength, text.size());
    }
}

TEST(BigramRankingTest, ChangesNothingButTextLength) {
    AnalysisState state;
    state.WorkText = "WORK";
    state.CleanedText = "CLEAN";
    state.CharTotal = 11;
    state.ScanPos = 12;
    state.LetterPos = 13;
    state.LetterCounts.fill(3);
    RankBigrams(state, "ENDE DER RENNEN");
    EXPECT_EQ(state.WorkText, "WORK");
    EXPECT_EQ(state.CleanedText, "CLEAN");
    EXPECT_EQ(state.CharTotal, 11u);
    EXPECT_EQ(state.ScanPos, 12u);
    EXPECT_EQ(state.LetterPos, 13u);
    EXPECT_EQ(state.LetterCounts[0], 3u);
    // The 15 bytes include the two blanks.
    EXPECT_EQ(state.TextLength, 15u);
}

TEST(BigramRankingTest, CountsLengthsBeyondSixteenBits) {
    AnalysisState state;
    // Overlapping pairs count: 70000 letters hold 69999 times AA, and each later entry has one
    // fewer. A 16-bit length would wrap to 4464.
    const PlaceList places = Listed(RankBigrams(state, Text(70000, 'A')));
    EXPECT_EQ(state.TextLength, 70000u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i], PlaceList::value_type("AA", 69999 - i));
    }
}

// Runs both implementations on separate states, so neither can lean on what the other stored. A
// failed ASSERT leaves only this helper, and the caller goes on with its next text.
void ExpectLikeReference(std::string_view text) {
    AnalysisState engine;
    AnalysisState reference;
    ASSERT_EQ(Listed(RankBigrams(engine, text)), Listed(literal::RankBigrams(reference, text)))
        << ::testing::PrintToString(Text(text));
    ASSERT_EQ(engine.TextLength, reference.TextLength);
}

TEST(BigramRankingTest, MatchesTheQuadraticLoopOnRandomTexts) {
    testing::RandomTexts random(0xB1);
    for (const std::string_view alphabet :
         {testing::AllBytes, testing::TwoLetters, testing::ThreeLetters, testing::QuestionMarks,
          testing::MarkerAndLetters}) {
        // Going through each length from 0 covers the change from empty places to markers to real
        // entries.
        for (std::size_t length = 0; length <= 300; ++length) {
            ExpectLikeReference(random.Make(length, alphabet));
        }
        ExpectLikeReference(random.Make(3000, alphabet));
    }
}

// Bigrams that occur more often the later they first appear, so that the greatest counts stand
// deep in the table and every scan of the selection exchanges many times.
TEST(BigramRankingTest, MatchesTheQuadraticLoopWhenLaterEntriesCountMore) {
    testing::RandomTexts random(0xB2);
    Text growing;
    for (int i = 1; i <= 60; ++i) {
        // The second letter keeps pairs apart once the capitals repeat: i = 1 gives Ba and i = 27
        // gives Bb. The last pair, Ic, occurs 60 times.
        const Text pair{static_cast<char>('A' + i % 26), static_cast<char>('a' + i / 26)};
        for (int k = 0; k < i; ++k) {
            growing += pair;
        }
    }
    ExpectLikeReference(growing);
    // The run of Z puts a count of 1999 behind a thousand bytes of smaller counts.
    ExpectLikeReference(random.Make(1000, "ABCD") + Text(2000, 'Z'));
    // Real question marks must be counted as text and not be confused with the filler marker.
    ExpectLikeReference(random.Make(1500, testing::TwoLetters) + random.Make(1500, "?"));
}

} // namespace
} // namespace letterstat
