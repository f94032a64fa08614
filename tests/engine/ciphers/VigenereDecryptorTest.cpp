#include "engine/ciphers/VigenereDecryptor.h"

#include "tests/support/PieceCutter.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace letterstat
