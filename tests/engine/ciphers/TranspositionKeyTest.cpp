/*
 * Checks columnar transposition: the text fills rows as wide as the key, and the cipher text is
 * the columns read out in the order the key names. Known answers fix the direction of the key,
 * then shuffled keys check that deciphering restores the plain text.
 */
#include "engine/ciphers/TranspositionKey.h"

#include "engine/ciphers/SplitMix64.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>

namespace letterstat {
namespace {

// The key lists column numbers in reading order: {2, 0, 3, 1} takes AIVD, WECR, RSE and EDOE.
TEST(TranspositionKeyTest, ReadsTheColumnsInKeyOrder) {
    // WEAR / EDIS / COVE / RED: the last row short, its letters in the first columns.
    EXPECT_EQ(EncipherColumns({2, 0, 3, 1}, "WEAREDISCOVERED"), "AIVDWECRRSEEDOE");
    EXPECT_EQ(DecipherColumns({2, 0, 3, 1}, "AIVDWECRRSEEDOE"), "WEAREDISCOVERED");
    EXPECT_EQ(EncipherColumns({0}, "ABC"), "ABC");
    // More columns than letters: the empty columns read as nothing.
    EXPECT_EQ(EncipherColumns({3, 2, 1, 0}, "AB"), "BA");
    EXPECT_EQ(DecipherColumns({3, 2, 1, 0}, "BA"), "AB");
    // 15 letters in 4 columns are 3 full rows and 3 letters over, so columns 0 to 2 hold 4 and
    // column 3 holds 3.
    EXPECT_EQ(ColumnLength(15, 4, 2), 4u);
    EXPECT_EQ(ColumnLength(15, 4, 3), 3u);
}

TEST(TranspositionKeyTest, DecipheringUndoesEncipheringForEveryShape) {
    SplitMix64 random(9);
    const Text letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int n = 1; n <= 20; ++n) {
        TranspositionKey key(static_cast<std::size_t>(n));
        std::iota(key.begin(), key.end(), 0);
        // Swaps only exchange entries, so the key stays a permutation of 0 to n - 1.
        for (int i = n - 1; i > 0; --i) {
            std::swap(key[static_cast<std::size_t>(i)],
                      key[random.Below(static_cast<std::uint64_t>(i) + 1)]);
        }
        ASSERT_TRUE(IsColumnOrder(key));
        for (std::size_t length = 0; length <= letters.size(); ++length) {
            const Text plain = letters.substr(0, length);
            const Text cipher = EncipherColumns(key, plain);
            ASSERT_EQ(DecipherColumns(key, cipher), plain) << n << " " << length;
        }
    }
}

TEST(TranspositionKeyTest, TellsAColumnOrder) {
    EXPECT_TRUE(IsColumnOrder({0}));
    EXPECT_TRUE(IsColumnOrder({1, 2, 0}));
    EXPECT_FALSE(IsColumnOrder({}));
    EXPECT_FALSE(IsColumnOrder({0, 0}));
    EXPECT_FALSE(IsColumnOrder({1, 2}));
    EXPECT_FALSE(IsColumnOrder({-1, 0}));
}

} // namespace
} // namespace letterstat
