/*
 * Checks the appending column functions against the simpler EncipherColumns, under a shuffled key
 * for each width from 1 to 12, and then deciphers the result back to the plain text.
 */
#include "engine/ciphers/ColumnCipher.h"

#include "engine/ciphers/SplitMix64.h"

#include <gtest/gtest.h>

#include <numeric>

namespace letterstat {
namespace {

// The row-by-row pass gives what the plain column-by-column loops of TranspositionKey give.
TEST(ColumnCipherTest, GivesWhatTheColumnByColumnLoopsGive) {
    SplitMix64 random(4);
    Text letters;
    for (int i = 0; i < 100; ++i) {
        letters += static_cast<char>('A' + random.Below(26));
    }
    for (std::size_t n = 1; n <= 12; ++n) {
        TranspositionKey key(n);
        std::iota(key.begin(), key.end(), 0);
        // Shuffles by swapping each place with one at or before it, which keeps the key a
        // permutation of 0 to n - 1.
        for (std::size_t i = n; i > 1; --i) {
            std::swap(key[i - 1], key[random.Below(i)]);
        }
        // The lengths run 0, 1, 2, 3, 5, 7, 10, 14 and so on, which includes texts shorter than a
        // row and unfinished last rows.
        for (std::size_t length = 0; length <= letters.size(); length += 1 + length / 3) {
            const std::string_view plain(letters.data(), length);
            // The marks < and > show that the functions append to the output and leave its earlier
            // content alone.
            Text cipher = "<";
            AppendEncipheredColumns(key, plain, cipher);
            ASSERT_EQ(cipher, "<" + EncipherColumns(key, plain)) << n << " " << length;
            Text back = ">";
            AppendDecipheredColumns(key, std::string_view(cipher).substr(1), back);
            ASSERT_EQ(back, ">" + Text(plain)) << n << " " << length;
        }
    }
}

} // namespace
} // namespace letterstat
