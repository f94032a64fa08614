/*
 * Feeds typed keys and keywords to the readers that CipherOf finds for each kind of cipher and
 * checks what comes back. A KeyReading carries either a Key or a Problem: accepted rows are
 * written out again with KeyText and compared as text, refused rows must have no Key and a German
 * sentence that holds an expected fragment. ReadKey takes a key in its written forms, while
 * ReadKeyword builds one from a word and exists for only some of the ciphers.
 */
#include "engine/ciphers/CipherKeyReading.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

// One row of the tables of accepted keys. Comparing the text from KeyText, not the key itself,
// lets one row type serve ciphers whose keys have quite different types.
struct Accepted {
    CipherKind Kind;
    std::string_view Key;
    std::string_view Text; // the key read, as KeyText writes it
};

// The texts show the normal form that each key is brought into. A Caesar letter counts from A = 0,
// so D is 3 and z is 25. In the Vigenere row the byte FC is ü, which becomes UE, and the digit 1
// becomes EINS. The columns of Zebra follow its sorted letters A, B, E, R, Z, which stand at 4, 2,
// 1, 3, 0.
TEST(CipherKeyReadingTest, ReadsEveryFormOfKey) {
    const Accepted accepted[] = {
        {CipherKind::Caesar, "0", "0"},
        {CipherKind::Caesar, "25", "25"},
        {CipherKind::Caesar, " 07 ", "7"},
        {CipherKind::Caesar, "D", "3"},
        {CipherKind::Caesar, "z", "25"},
        {CipherKind::Affine, "1,0", "1,0"},
        {CipherKind::Affine, " 25 , 25 ", "25,25"},
        {CipherKind::Vigenere,
         "T\xFC"
         "r 1",
         "TUEREINS"},
        {CipherKind::Substitution, "zyxwvutsrqponmlkjihgfedcba", "ZYXWVUTSRQPONMLKJIHGFEDCBA"},
        {CipherKind::Substitution, "QWERTY UIOPAS DFGHJK LZXCVB NM", "QWERTYUIOPASDFGHJKLZXCVBNM"},
        {CipherKind::Transposition, "0", "0"},
        {CipherKind::Transposition, "1 ,0", "1,0"},
        {CipherKind::Transposition, "Zebra", "4,2,1,3,0"},
        {CipherKind::Playfair, "ABCDEFGHIKLMNOPQRSTUVWXYZ", "ABCDEFGHIKLMNOPQRSTUVWXYZ"},
        {CipherKind::Playfair, "Jagd", "IAGDBCEFHKLMNOPQRSTUVWXYZ"},
        // Split at the first comma: everything after it is the order.
        {CipherKind::Adfgx, "Jagd, 1, 0", "IAGDBCEFHKLMNOPQRSTUVWXYZ,1,0"},
        {CipherKind::Adfgx, "ZYXWVUTSRQPONMLKIHGFEDCBA,AB", "ZYXWVUTSRQPONMLKIHGFEDCBA,0,1"},
    };
    for (const Accepted& row : accepted) {
        const CipherSpec& cipher = CipherOf(row.Kind);
        const KeyReading reading = cipher.ReadKey(row.Key);
        // This has to be an ASSERT, since the next line dereferences the optional Key.
        ASSERT_TRUE(reading.Key) << row.Key << ": " << reading.Problem;
        EXPECT_EQ(cipher.KeyText(*reading.Key), row.Text) << row.Key;
        EXPECT_EQ(reading.Problem, "");
    }
}

// Geheim keeps the first of each repeated letter, G E H I M, and the unused letters follow in
// alphabetical order. BANANA has A at 1, 3 and 5, B at 0 and N at 2 and 4, so equal letters keep
// their order from left to right.
TEST(CipherKeyReadingTest, ReadsKeywordsIntoTheKeysThatTheyMake) {
    const Accepted accepted[] = {
        {CipherKind::Substitution, "Geheim", "GEHIMABCDFJKLNOPQRSTUVWXYZ"},
        {CipherKind::Transposition, "BANANA", "1,3,5,0,2,4"},
        {CipherKind::Vigenere, "lemon", "LEMON"},
        {CipherKind::Playfair, "PLAYFAIR EXAMPLE", "PLAYFIREXMBCDGHKNOQSTUVWZ"},
    };
    for (const Accepted& row : accepted) {
        const CipherSpec& cipher = CipherOf(row.Kind);
        const KeyReading reading = cipher.ReadKeyword(row.Key);
        ASSERT_TRUE(reading.Key) << row.Key << ": " << reading.Problem;
        EXPECT_EQ(cipher.KeyText(*reading.Key), row.Text);
    }
    EXPECT_FALSE(ReadSubstitutionKeyword("123 ?").Key.has_value() &&
                 ReadTranspositionKeyword("--").Key.has_value());
    // ReadKeyword is null where a cipher offers no such reading, so callers have to test it before
    // the call.
    EXPECT_EQ(CipherOf(CipherKind::Caesar).ReadKeyword, nullptr);
    EXPECT_EQ(CipherOf(CipherKind::Adfgx).ReadKeyword, nullptr);
}

TEST(CipherKeyReadingTest, RefusesWrongKeysSayingWhatIsAllowed) {
    struct Refused {
        CipherKind Kind;
        std::string_view Key;
        std::string_view Says;
    };
    // The rows sit close to the limits. For Affine, 2 and 13 each share a factor with 26, and b =
    // 26 is one too many. A Substitution key is told which letters are repeated and which are
    // missing, both when it has 26 letters and when the count is wrong. For Adfgx the message
    // names the side of the comma that is at fault: in GEHEIM,0,2 the order skips column 1.
    const Refused refused[] = {
        {CipherKind::Caesar, "26", "von 0 bis 25 oder ein Buchstabe"},
        {CipherKind::Caesar, "-1", "von 0 bis 25"},
        {CipherKind::Caesar, "AB", "von 0 bis 25"},
        {CipherKind::Caesar, "\xC4", "von 0 bis 25"},
        {CipherKind::Caesar, "", "von 0 bis 25"},
        {CipherKind::Caesar, "999999999999", "von 0 bis 25"},
        {CipherKind::Affine, "5", "die Form a,b"},
        {CipherKind::Affine, "5,8,1", "die Form a,b"},
        {CipherKind::Affine, "x,8", "die Form a,b"},
        {CipherKind::Affine, "2,8",
         "a im Schlüssel a,b von affine muss teilerfremd zu 26 sein "
         "(1, 3, 5, 7, 9, 11, 15, 17, 19, 21, 23, 25)"},
        {CipherKind::Affine, "13,1", "teilerfremd"},
        {CipherKind::Affine, "5,26", "b im Schlüssel a,b von affine muss eine Zahl von 0 bis 25"},
        {CipherKind::Vigenere, " .,", "Der Schlüssel von vigenere muss ein Wort mit mindestens"},
        {CipherKind::Beaufort, "", "von beaufort muss ein Wort"},
        {CipherKind::Autokey, "!", "von autokey muss ein Wort"},
        {CipherKind::Playfair, "?", "von playfair muss ein Wort"},
        {CipherKind::Substitution, "ABCDEFGHIJKLMNOPQRSTUVWXY", "(es fehlt: Z)"},
        {CipherKind::Substitution, "ABCDEFGHIJKLMNOPQRSTUVWXYA", "(mehrfach: A; es fehlt: Z)"},
        {CipherKind::Substitution, "AABBCDEFGHIJKLMNOPQRSTUVWX",
         "(mehrfach: A, B; es fehlt: Y, Z)"},
        {CipherKind::Substitution, "ABCDEFGHIJKLMNOPQRSTUVWXYZA", "(mehrfach: A)"},
        {CipherKind::Substitution, "", "genau einmal"},
        {CipherKind::Transposition, "0,0", "jede der Spalten 0 bis n - 1 genau einmal"},
        {CipherKind::Transposition, "1,2", "Spaltenfolge"},
        {CipherKind::Transposition, "ZEBRA1", "Spaltenfolge"},
        {CipherKind::Transposition, "..", "ein Wort mit mindestens einem Buchstaben"},
        {CipherKind::Adfgx, "GEHEIM", "durch ein Komma getrennt"},
        {CipherKind::Adfgx, ",ZEBRA", "Das Quadrat vor dem Komma"},
        {CipherKind::Adfgx, "GEHEIM,", "Die Spaltenfolge nach dem Komma"},
        {CipherKind::Adfgx, "GEHEIM,0,2", "Die Spaltenfolge nach dem Komma"},
    };
    for (const Refused& row : refused) {
        const KeyReading reading = CipherOf(row.Kind).ReadKey(row.Key);
        EXPECT_FALSE(reading.Key) << row.Key;
        EXPECT_NE(reading.Problem.find(row.Says), std::string::npos)
            << row.Key << ": " << reading.Problem;
        // The caller shows the value after ": ", so the sentence does not end in one.
        EXPECT_NE(reading.Problem.back(), '.') << reading.Problem;
    }
}

} // namespace
} // namespace letterstat
