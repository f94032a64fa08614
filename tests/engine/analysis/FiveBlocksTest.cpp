/*
 * Splits text into groups of five characters with a blank between them and checks the result
 * against fixed cases and the literal insertion loop. The state links the steps: NormalizeText
 * leaves the cleaned text there, MakeFiveBlocks changes only TextLength, and RestoreCleanedText
 * can therefore bring the cleaned text back afterwards.
 */
#include "engine/analysis/FiveBlocks.h"

#include "engine/text/TextCleaning.h"
#include "tests/literal/LiteralFiveBlocks.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

struct BlocksCase {
    std::string_view Input;
    std::string_view Blocks;
};

// Blanks and line breaks count as characters of a group, so AB CDEFG is cut after D and a CR can
// be parted from its LF. No blank follows a full last group: ten letters give eleven characters.
TEST(FiveBlocksTest, CutsIntoGroupsOfFive) {
    const BlocksCase cases[] = {
        {"", ""},
        {"A", "A"},
        {"ABCD", "ABCD"},
        {"ABCDE", "ABCDE"},
        {"ABCDEF", "ABCDE F"},
        {"ABCDEFGHIJ", "ABCDE FGHIJ"},
        {"ABCDEFGHIJK", "ABCDE FGHIJ K"},
        {"ABCDEFGHIJKL", "ABCDE FGHIJ KL"},
        {"AB CDEFG", "AB CD EFG"},
        {"ABCD\r\nEF", "ABCD\r \nEF"},
        {"     ", "     "},
        {"      ", "       "},
    };
    for (const auto& [input, blocks] : cases) {
        AnalysisState state;
        EXPECT_EQ(MakeFiveBlocks(state, input), blocks) << input;
        // TextLength is the length of the result, inserted blanks included.
        EXPECT_EQ(state.TextLength, blocks.size());
    }
}

TEST(FiveBlocksTest, ChangesNothingButTextLength) {
    AnalysisState state;
    state.WorkText = "WORK";
    state.CleanedText = "CLEAN";
    state.CharTotal = 11;
    state.ScanPos = 12;
    state.LetterCounts.fill(3);
    MakeFiveBlocks(state, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(state.WorkText, "WORK");
    EXPECT_EQ(state.CleanedText, "CLEAN");
    EXPECT_EQ(state.CharTotal, 11u);
    EXPECT_EQ(state.ScanPos, 12u);
    EXPECT_EQ(state.LetterCounts[0], 3u);
}

TEST(FiveBlocksTest, RestoreGivesTheLastCleanedTextNotTheBlockedOne) {
    AnalysisState state;
    EXPECT_EQ(RestoreCleanedText(state), "");

    NormalizeText(state, "Hallo Welt");
    // The blocked text differs from the cleaned one, so restoring from the wrong source would
    // show.
    MakeFiveBlocks(state, "HALLOWELT, bearbeitet");
    EXPECT_EQ(RestoreCleanedText(state), "HALLOWELT");
}

TEST(FiveBlocksTest, CleaningBlocksRemovesTheBlanks) {
    AnalysisState state;
    const Text cleaned = NormalizeText(state, "Fuenferbloecke werden zu Text");
    // Cleaning is thus the inverse of blocking for text that is already cleaned.
    EXPECT_EQ(NormalizeText(state, MakeFiveBlocks(state, cleaned)), cleaned);
}

TEST(FiveBlocksTest, CountsLengthsBeyondSixteenBits) {
    AnalysisState state;
    const Text blocks = MakeFiveBlocks(state, Text(60000, 'A'));
    // 60000 letters make 12000 groups with 11999 blanks between them, which takes the result past
    // 65535 although the input is below it.
    EXPECT_EQ(blocks.size(), 71999u);
    EXPECT_EQ(state.TextLength, 71999u);
    EXPECT_EQ(blocks.substr(blocks.size() - 7), "A AAAAA");
}

TEST(FiveBlocksTest, MatchesTheInsertionLoopOnRandomTexts) {
    testing::RandomTexts random(0xB10C);
    for (std::size_t length = 0; length <= 300; ++length) {
        // Odd lengths draw from a few characters only, so blanks and line breaks often fall on
        // group borders.
        const Text text = random.Make(length, length % 2 == 0 ? testing::AllBytes : "A \r\n");
        AnalysisState engine;
        AnalysisState reference;
        ASSERT_EQ(MakeFiveBlocks(engine, text), literal::MakeFiveBlocks(reference, text));
        ASSERT_EQ(engine.TextLength, reference.TextLength);
    }
    AnalysisState engine;
    AnalysisState reference;
    const Text longText = random.Make(66000);
    EXPECT_EQ(MakeFiveBlocks(engine, longText), literal::MakeFiveBlocks(reference, longText));
    EXPECT_EQ(engine.TextLength, reference.TextLength);
}

} // namespace
} // namespace letterstat
