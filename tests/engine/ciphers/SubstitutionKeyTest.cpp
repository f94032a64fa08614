/*
 * Checks substitution keys, in which the entry at index 0 to 25 is the letter that replaces A to
 * Z. Applying a key, inverting it and testing it for being a permutation are tried with fixed
 * keys, one of them with its letters in the order of a German keyboard.
 */
#include "engine/ciphers/SubstitutionKey.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

// Builds a key without checking it, so that broken ones can be tested too. Entries that the text
// does not reach stay 0, and letters after the 26th are ignored.
SubstitutionKey KeyOf(std::string_view letters) {
    SubstitutionKey key{};
    for (std::size_t i = 0; i < key.size() && i < letters.size(); ++i) {
        key[i] = letters[i];
    }
    return key;
}

TEST(SubstitutionKeyTest, TellsPermutations) {
    struct SubstitutionKeyCase {
        std::string_view Letters;
        bool Permutation;
    };
    // The character [ follows Z directly in ASCII, so it tests the upper end of the range.
    const SubstitutionKeyCase cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", true},
        {"QWERTZUIOPASDFGHJKLYXCVBNM", true},
        {"ZYXWVUTSRQPONMLKJIHGFEDCBA", true},
        {"AACDEFGHIJKLMNOPQRSTUVWXYZ", false}, // A twice, B missing
        {"aBCDEFGHIJKLMNOPQRSTUVWXYZ", false},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", false}, // the last entry is 0
        {"ABCDEFGHIJKLMNOPQRSTUVWXY[", false},
    };
    for (const auto& [letters, permutation] : cases) {
        EXPECT_EQ(IsPermutation(KeyOf(letters)), permutation) << letters;
    }
    EXPECT_TRUE(IsPermutation(IdentityKey()));
}

TEST(SubstitutionKeyTest, ReplacesCapitalsOnly) {
    const SubstitutionKey key = KeyOf("QWERTZUIOPASDFGHJKLYXCVBNM");
    EXPECT_EQ(ApplySubstitution(key, "ABC XYZ"), "QWE BNM");
    EXPECT_EQ(ApplySubstitution(key, "abc-\xC4!"), "abc-\xC4!");
    EXPECT_EQ(ApplySubstitution(key, ""), "");
    EXPECT_EQ(ApplySubstitution(IdentityKey(), "HALLO WELT"), "HALLO WELT");
}

TEST(SubstitutionKeyTest, InverseUndoesTheKey) {
    const SubstitutionKey key = KeyOf("QWERTZUIOPASDFGHJKLYXCVBNM");
    // The key writes K, at index 10, as A, so entry 0 of the inverse is K.
    const SubstitutionKey inverse = InvertKey(key);
    EXPECT_TRUE(IsPermutation(inverse));
    EXPECT_EQ(inverse[0], 'K'); // the cipher letter K stands for A
    const Text text = "DIE SONNE SCHEINT UEBER DEM MEER";
    EXPECT_EQ(ApplySubstitution(inverse, ApplySubstitution(key, text)), text);
    EXPECT_EQ(ApplySubstitution(key, ApplySubstitution(inverse, text)), text);
}

} // namespace
} // namespace letterstat
