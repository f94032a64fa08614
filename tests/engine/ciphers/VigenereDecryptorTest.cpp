#include "engine/ciphers/VigenereDecryptor.h"

#include "tests/support/PieceCutter.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace letterstat {
namespace {

// Letter by letter: each capital moved back by the next key letter, other bytes kept.
Text LiteralDecrypt(std::string_view text, std::string_view key) {
    Text plain(text);
    std::size_t position = 0;
    for (char& c : plain) {
        if (c >= 'A' && c <= 'Z' && !key.empty()) {
            c = static_cast<char>('A' + (c - 'A' - (key[position] - 'A') + 26) % 26);
            position = (position + 1) % key.size();
        }
    }
    return plain;
}

TEST(VigenereDecryptorTest, PiecesGiveTheLetterByLetterDecryption) {
    testing::RandomTexts random(0xDEC);
    const std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Key lengths that divide the block, that do not, and one longer than it.
    for (const std::size_t keyLength : {0, 1, 3, 7, 20, 31, 1025}) {
        const Text key = random.Make(keyLength, capitals);
        for (const std::size_t length : {0, 1, 31, 32, 33, 1023, 1024, 1025, 5000}) {
            for (const std::string_view alphabet : {capitals, testing::MostlyLetters}) {
                const Text text = random.Make(length, alphabet);
                const Text expected = LiteralDecrypt(text, key);
                Text pieces = text;
                VigenereDecryptor decryptor(key);
                std::size_t done = 0;
                for (const std::string_view piece : testing::CutIntoPieces(text, random)) {
                    decryptor.Decrypt(pieces.data() + done, piece.size());
                    done += piece.size();
                }
                ASSERT_EQ(pieces, expected) << keyLength << " " << length;
            }
        }
    }
}

// Texts of capitals only, which go to the vector shift, in pieces of random lengths up to two
// blocks of the shift table, so that a piece starts at every key letter and ends at every place
// of a vector: about 1.3 MB in all.
TEST(VigenereDecryptorTest, LongCapitalTextsInPiecesGiveTheLetterByLetterDecryption) {
    testing::RandomTexts random(0xDEC2);
    const std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (const std::size_t keyLength : {1, 2, 5, 13, 26, 32, 33, 64, 100, 333, 1024, 1025, 2000}) {
        const Text key = random.Make(keyLength, capitals);
        VigenereDecryptor decryptor(key);
        for (int round = 0; round < 4; ++round) {
            const Text text = random.Make(20'000 + random.Below(10'000), capitals);
            Text pieces = text;
            for (std::size_t done = 0; done < text.size();) {
                const std::size_t length =
                    std::min(text.size() - done, random.Below(random.Below(3) == 0 ? 70 : 2100));
                decryptor.Decrypt(pieces.data() + done, length);
                done += length;
            }
            decryptor.EndText();
            ASSERT_EQ(pieces, LiteralDecrypt(text, key)) << keyLength << " " << round;
        }
    }
}

TEST(VigenereDecryptorTest, EachTextStartsWithTheFirstKeyLetter) {
    VigenereDecryptor decryptor("LEMON");
    Text first = "LXFOPV";
    Text second = "LXFOPVEFRNHR";
    decryptor.Decrypt(first.data(), first.size());
    decryptor.EndText();
    decryptor.Decrypt(second.data(), second.size());
    EXPECT_EQ(first, "ATTACK");
    EXPECT_EQ(second, "ATTACKATDAWN");
}

// An empty key leaves the text as it is, capitals or not, and returns.
TEST(VigenereDecryptorTest, AnEmptyKeyLeavesTheTextAsItIs) {
    VigenereDecryptor decryptor("");
    Text capitals = "ATTACKATDAWN";
    Text mixed = "Attack at dawn";
    decryptor.DecryptCapitals(capitals.data(), capitals.size());
    decryptor.Decrypt(mixed.data(), mixed.size());
    EXPECT_EQ(capitals, "ATTACKATDAWN");
    EXPECT_EQ(mixed, "Attack at dawn");
}

} // namespace
} // namespace letterstat
