#include "engine/text/FiveBlockStream.h"

#include "tests/literal/LiteralFiveBlocks.h"
#include "tests/support/Pieces.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

// Every text up to three steps of ten groups cut at every place: about 1.2 MB in all.
TEST(FiveBlockStreamTest, PiecesGiveTheBlocksOfTheInsertionLoopAtEveryCut) {
    testing::RandomTexts random(0xF1FE);
    for (std::size_t length = 0; length <= 150; ++length) {
        const Text text = random.Make(length, length % 2 == 0 ? testing::AllBytes : "A \r\n");
        AnalysisState state;
        const Text expected = literal::MakeFiveBlocks(state, text);
        for (const testing::Cutting& pieces : testing::CuttingsOf(text, random)) {
            FiveBlockStream blocks;
            Text out;
            for (const std::string_view piece : pieces) {
                Text room(FiveBlockStream::Capacity(piece.size()), '\0');
                out.append(room.data(), blocks.Add(piece, room.data()));
            }
            ASSERT_EQ(out, expected) << ::testing::PrintToString(text) << " " << pieces.size();
            ASSERT_EQ(blocks.Length(), state.TextLength);
        }
    }
}

// Longer texts in pieces of random lengths up to several steps of ten groups, each piece starting
// at any place of a group: about 1 MB in all, beside the 1.2 MB of the short texts above.
TEST(FiveBlockStreamTest, LongTextsInRandomPiecesGiveTheBlocksOfTheInsertionLoop) {
    testing::RandomTexts random(0xF1FF);
    for (int round = 0; round < 100; ++round) {
        const Text text = random.Make(8'000 + random.Below(4'000));
        AnalysisState state;
        const Text expected = literal::MakeFiveBlocks(state, text);
        FiveBlockStream blocks;
        Text out;
        for (std::size_t done = 0; done < text.size();) {
            const std::size_t length = random.Below(random.Below(3) == 0 ? 12 : 700);
            const std::string_view piece = std::string_view(text).substr(done, length);
            Text room(FiveBlockStream::Capacity(piece.size()), '\0');
            out.append(room.data(), blocks.Add(piece, room.data()));
            done += length;
        }
        ASSERT_EQ(out, expected) << round;
        ASSERT_EQ(blocks.Length(), state.TextLength);
    }
}

} // namespace
} // namespace letterstat
