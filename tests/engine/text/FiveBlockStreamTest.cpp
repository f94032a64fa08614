#include "engine/text/FiveBlockStream.h"

#include "tests/literal/LiteralFiveBlocks.h"
#include "tests/support/Pieces.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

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

} // namespace
} // namespace letterstat
