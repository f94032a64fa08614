/*
 * Checks the table of ciphers as a whole: its order and lookups, known examples, random keys, the
 * written forms of keys, and the errors for impossible ciphertexts. KeyOf turns a written key into
 * a CipherKey through the table, and Streamed sends a text through a CipherStream in pieces.
 * Deciphering does not give back the exact plain text under Playfair and ADFGX, so RoundTripped
 * works out separately what to expect. Random keys and texts come from fixed seeds, which makes a
 * failure repeatable.
 */
#include "engine/ciphers/CipherTable.h"

#include "engine/ciphers/SplitMix64.h"
#include "tests/support/PieceCutter.h"
#include "tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace letterstat {
namespace {

using testing::CutIntoPieces;
using testing::RandomTexts;

// The plain texts of the round trips are made from these letters alone, because RoundTripped
// allows for J and for fillers but not for blanks or small letters.
const char* const Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Reads a key that the test expects to be valid. ASSERT cannot be used in a function that returns
// a value, so a refused key is reported by EXPECT and a default Caesar key lets the test run on to
// its end. Atbash must not come through here, since its ReadKey is null.
CipherKey KeyOf(CipherKind kind, std::string_view text) {
    const KeyReading reading = CipherOf(kind).ReadKey(text);
    EXPECT_TRUE(reading.Key.has_value()) << text << ": " << reading.Problem;
    if (!reading.Key) {
        return CaesarKey{};
    }
    return *reading.Key;
}

// The text streamed through in the given pieces.
Text Streamed(const CipherKey& key, CipherDirection direction,
              const std::vector<std::string_view>& pieces) {
    // The key itself tells its cipher through KindOf, so key and stream cannot belong to different
    // ciphers.
    const std::unique_ptr<CipherStream> stream = CipherOf(KindOf(key)).Stream(key, direction);
    Text out;
    for (const std::string_view piece : pieces) {
        stream->Add(piece, out);
    }
    // Gives out what the stream still holds: the whole text in a transposition, or the single
    // first letter of a Playfair pair. Without it the end of the text would be missing.
    stream->Finish(out);
    return out;
}

// What a Playfair deciphering gives back, the plain way: J read as I, then pair by pair, an X
// (a Q after an X) where a pair would be two equal letters or the last letter stands alone.
Text PlayfairPairs(std::string_view plain) {
    Text letters(plain);
    std::replace(letters.begin(), letters.end(), 'J', 'I');
    Text pairs;
    for (std::size_t i = 0; i < letters.size();) {
        const char first = letters[i];
        pairs += first;
        // Two different letters form a pair and both are used up. Otherwise a filler completes the
        // pair and only one letter is used, so the second of two equal letters starts the next
        // pair: TREES gives TR, EX, ES.
        if (i + 1 < letters.size() && letters[i + 1] != first) {
            pairs += letters[i + 1];
            i += 2;
        } else {
            pairs += first == 'X' ? 'Q' : 'X';
            i += 1;
        }
    }
    return pairs;
}

// What deciphering an enciphered text gives back under each cipher.
Text RoundTripped(CipherKind kind, std::string_view plain) {
    if (kind == CipherKind::Playfair) {
        return PlayfairPairs(plain);
    }
    Text letters(plain);
    // The ADFGX square has 25 letters and no J, so J comes back as I. No fillers are added here,
    // so the length stays the same.
    if (kind == CipherKind::Adfgx) {
        std::replace(letters.begin(), letters.end(), 'J', 'I');
    }
    return letters;
}

// CipherOf and FindCipher must return the row in the table itself, which is why addresses are
// compared. A row put in the wrong place would show up as a Kind that differs from its index.
TEST(CipherTableTest, RowsStandInTheOrderOfTheirKinds) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < CipherTable().size(); ++i) {
        const CipherSpec& cipher = CipherTable()[i];
        EXPECT_EQ(static_cast<std::size_t>(cipher.Kind), i);
        EXPECT_EQ(FindCipher(cipher.Name), &cipher);
        EXPECT_EQ(&CipherOf(cipher.Kind), &cipher);
        // The second member of the result is false if the name is already in the set, so this also
        // proves that names are unique.
        EXPECT_TRUE(names.insert(cipher.Name).second) << cipher.Name;
        EXPECT_FALSE(cipher.GermanName.empty() || cipher.Description.empty() ||
                     cipher.KeyForms.empty());
        SplitMix64 random(1);
        EXPECT_EQ(KindOf(cipher.RandomKey(random)), cipher.Kind) << cipher.Name;
    }
    EXPECT_EQ(CipherTable().size(), CipherKindCount);
    EXPECT_EQ(FindCipher("enigma"), nullptr);
    EXPECT_EQ(CipherOf(CipherKind::Atbash).ReadKey, nullptr);
}

TEST(CipherTableTest, EnciphersThePublishedAndHandCheckedExamples) {
    struct PublishedExample {
        CipherKind Kind;
        std::string_view Key;
        std::string_view Plain;
        std::string_view Cipher;
    };
    // Two rows traced by hand: Beaufort subtracts the plain letter from the key letter, F (5) - D
    // (3) = 2 (C). Autokey goes on with the plain text once QUEENLY is used up, so the ninth
    // letter D (3) meets the second plain letter T (19) and gives 22 (W).
    const PublishedExample examples[] = {
        {CipherKind::Caesar, "3", "VENIVIDIVICI", "YHQLYLGLYLFL"},
        {CipherKind::Caesar, "d", "VENIVIDIVICI", "YHQLYLGLYLFL"},
        {CipherKind::Atbash, "", "ABCXYZ", "ZYXCBA"},
        // 5 * 7 + 8 = 43 = 17 (R) for H, 8 (I) for A.
        {CipherKind::Affine, "5,8", "HALLO", "RILLA"},
        {CipherKind::Vigenere, "LEMON", "ATTACKATDAWN", "LXFOPVEFRNHR"},
        {CipherKind::Autokey, "QUEENLY", "ATTACKATDAWN", "QNXEPVYTWTWP"},
        {CipherKind::Beaufort, "FORTIFICATION", "DEFENDTHEEASTWALLOFTHECASTLE",
         "CKMPVCPVWPIWUJOGIUAPVWRIWUUK"},
        {CipherKind::Substitution, "QWERTYUIOPASDFGHJKLZXCVBNM", "HALLO", "IQSSG"},
        // WEARE / DISCO / VERE, read in the columns 4, 2, 1, 3, 0 of ZEBRA.
        {CipherKind::Transposition, "ZEBRA", "WEAREDISCOVERE", "EOASREIERCEWDV"},
        {CipherKind::Transposition, " 4, 2 ,1,3,0", "WEAREDISCOVERE", "EOASREIERCEWDV"},
        {CipherKind::Playfair, "PLAYFAIREXAMPLE", "HIDETHEGOLDINTHETREESTUMP",
         "BMODZBXDNABEKUDMUIXMMOUVIF"},
        // H = DF, A = AA, L = FA, O = FG in the plain square; DFA / AFA / FAF / G read as
        // columns 2, 0, 1.
        {CipherKind::Adfgx, "ABCDEFGHIKLMNOPQRSTUVWXYZ,2,0,1", "HALLO", "AAFDAFGFFA"},
    };
    for (const PublishedExample& example : examples) {
        // Atbash has no ReadKey, so its key is built directly instead of through KeyOf.
        const CipherKey key = example.Kind == CipherKind::Atbash ? CipherKey{AtbashKey{}}
                                                                 : KeyOf(example.Kind, example.Key);
        EXPECT_EQ(EncipherText(key, example.Plain), example.Cipher) << example.Key;
        // Playfair is left out because its fillers stay in the deciphered text. It is checked
        // after the loop, where the X between the two E of TREES turns 25 letters into 26.
        if (example.Kind != CipherKind::Playfair) {
            EXPECT_EQ(DecipherText(key, example.Cipher), example.Plain) << example.Key;
        }
    }
    EXPECT_EQ(
        DecipherText(KeyOf(CipherKind::Playfair, "PLAYFAIREXAMPLE"), "BMODZBXDNABEKUDMUIXMMOUVIF"),
        "HIDETHEGOLDINTHETREXESTUMP");
}

TEST(CipherTableTest, DecipheringUndoesEncipheringForRandomKeysTextsAndPieces) {
    RandomTexts texts(17);
    for (const CipherSpec& cipher : CipherTable()) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SplitMix64 random(seed);
            const CipherKey key = cipher.RandomKey(random);
            // The lengths cover no letters, a lone letter, a single pair, odd counts that leave a
            // Playfair letter or a column row unfinished, and a text much longer than the keys.
            for (const std::size_t length : {0, 1, 2, 7, 31, 1000}) {
                const Text plain = texts.Make(length, Capitals);
                const Text whole = EncipherText(key, plain);
                // Where the pieces are cut must not matter, so the stream has to carry its
                // position in the key and any waiting letter from one Add to the next.
                ASSERT_EQ(Streamed(key, CipherDirection::Encipher, CutIntoPieces(plain, texts)),
                          whole)
                    << cipher.Name << " " << seed << " " << length;
                const Text back = RoundTripped(cipher.Kind, plain);
                ASSERT_EQ(DecipherText(key, whole), back) << cipher.Name << " " << plain;
                ASSERT_EQ(Streamed(key, CipherDirection::Decipher, CutIntoPieces(whole, texts)),
                          back)
                    << cipher.Name << " " << seed << " " << length;
            }
        }
    }
}

TEST(CipherTableTest, RandomKeysAreFixedBySeedAndVary) {
    for (const CipherSpec& cipher : CipherTable()) {
        std::set<std::string> texts;
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            // Two generators with the same seed must lead to the same key, so RandomKey may draw
            // on nothing but the generator it is given.
            SplitMix64 first(seed), second(seed);
            const std::string text = cipher.KeyText(cipher.RandomKey(first));
            EXPECT_EQ(cipher.KeyText(cipher.RandomKey(second)), text) << cipher.Name;
            texts.insert(text);
        }
        // Not all 20 texts need to differ: Caesar has only 25 shifts to draw from, so repeats are
        // likely. Atbash has a single key.
        EXPECT_GE(texts.size(), cipher.Kind == CipherKind::Atbash ? 1u : 10u) << cipher.Name;
    }
}

TEST(CipherTableTest, RandomKeysKeepToTheirRanges) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        SplitMix64 random(seed);
        const auto caesar = std::get<CaesarKey>(CipherOf(CipherKind::Caesar).RandomKey(random));
        // A shift of 0 would leave the text as it is. The affine key 1,0 below is ruled out for
        // the same reason, since 1 * x + 0 = x.
        EXPECT_TRUE(caesar.Shift >= 1 && caesar.Shift <= 25);
        const auto affine = std::get<AffineKey>(CipherOf(CipherKind::Affine).RandomKey(random));
        EXPECT_TRUE(affine.A != 1 || affine.B != 0);
        for (const CipherKind kind : {CipherKind::Vigenere, CipherKind::Beaufort,
                                      CipherKind::Autokey, CipherKind::Transposition}) {
            // The period of these keys is their length in letters or columns, so this bounds the
            // length without looking into each key type.
            const std::size_t period = CipherOf(kind).Period(CipherOf(kind).RandomKey(random));
            EXPECT_TRUE(period >= 4 && period <= 8) << period;
        }
        const CipherKey adfgx = CipherOf(CipherKind::Adfgx).RandomKey(random);
        EXPECT_TRUE(std::get<AdfgxKey>(adfgx).Order.size() >= 5 &&
                    std::get<AdfgxKey>(adfgx).Order.size() <= 8);
    }
}

TEST(CipherTableTest, KeyTextReadsBackAsTheSameKey) {
    for (const CipherSpec& cipher : CipherTable()) {
        for (std::uint64_t seed = 0; seed < 10; ++seed) {
            SplitMix64 random(seed);
            const CipherKey key = cipher.RandomKey(random);
            const std::string text = cipher.KeyText(key);
            if (cipher.ReadKey == nullptr) {
                EXPECT_EQ(text, "");
                continue;
            }
            const KeyReading reading = cipher.ReadKey(text);
            ASSERT_TRUE(reading.Key) << cipher.Name << " " << text << ": " << reading.Problem;
            // Compares the keys themselves, not their texts, so nothing that counts for equality
            // may get lost in writing and reading.
            EXPECT_EQ(*reading.Key, key) << cipher.Name << " " << text;
        }
    }
}

TEST(CipherTableTest, WritesKeysAsTextAsJsonAndTheirPeriods) {
    struct Written {
        CipherKind Kind;
        std::string_view Key;
        std::string_view Text;
        std::string_view Json;
        std::size_t Period;
    };
    // A period of 0 means that the cipher has none. Otherwise it is the length of the key after
    // cleaning, so Schlüssel counts as the 10 letters of SCHLUESSEL. For Adfgx it is the number of
    // columns, 5 for ZEBRA, and the square plays no part.
    const Written written[] = {
        {CipherKind::Caesar, "D", "3", "3", 0},
        {CipherKind::Affine, "5,8", "5,8", R"({"a":5,"b":8})", 0},
        {CipherKind::Vigenere, "Lemon", "LEMON", R"("LEMON")", 5},
        {CipherKind::Beaufort, "ab", "AB", R"("AB")", 2},
        {CipherKind::Autokey, "Schl\xFCssel", "SCHLUESSEL", R"("SCHLUESSEL")", 10},
        {CipherKind::Substitution, "qwertyuiopasdfghjklzxcvbnm", "QWERTYUIOPASDFGHJKLZXCVBNM",
         R"("QWERTYUIOPASDFGHJKLZXCVBNM")", 0},
        {CipherKind::Transposition, "2, 0, 3, 1", "2,0,3,1", "[2,0,3,1]", 4},
        {CipherKind::Playfair, "Playfair example", "PLAYFIREXMBCDGHKNOQSTUVWZ",
         R"("PLAYFIREXMBCDGHKNOQSTUVWZ")", 0},
        {CipherKind::Adfgx, "playfair example,ZEBRA", "PLAYFIREXMBCDGHKNOQSTUVWZ,4,2,1,3,0",
         R"({"square":"PLAYFIREXMBCDGHKNOQSTUVWZ","order":[4,2,1,3,0]})", 5},
    };
    for (const Written& row : written) {
        const CipherSpec& cipher = CipherOf(row.Kind);
        const CipherKey key = KeyOf(row.Kind, row.Key);
        EXPECT_EQ(cipher.KeyText(key), row.Text);
        EXPECT_EQ(cipher.KeyJson(key), row.Json);
        EXPECT_EQ(cipher.Period(key), row.Period) << row.Key;
    }
    const CipherSpec& atbash = CipherOf(CipherKind::Atbash);
    EXPECT_EQ(atbash.KeyText(AtbashKey{}), "");
    EXPECT_EQ(atbash.KeyJson(AtbashKey{}), "null");
    EXPECT_EQ(atbash.Period(AtbashKey{}), 0u);
}

TEST(CipherTableTest, OnlyTranspositionAndAdfgxHoldTheText) {
    for (const CipherSpec& cipher : CipherTable()) {
        SplitMix64 random(3);
        const CipherKey key = cipher.RandomKey(random);
        const std::unique_ptr<CipherStream> stream = cipher.Stream(key, CipherDirection::Encipher);
        Text out;
        stream->Add("ABCDEFGHI", out); // no pair of equal letters
        EXPECT_EQ(out.empty(), cipher.HoldsText) << cipher.Name;
        EXPECT_EQ(out.size(), cipher.HoldsText                      ? 0u
                              : cipher.Kind == CipherKind::Playfair ? 8u
                                                                    : 9u)
            << cipher.Name;
    }
}

TEST(CipherTableTest, RefusesCiphertextsThatTheCipherCannotHaveMade) {
    const CipherKey playfair = KeyOf(CipherKind::Playfair, "PLAYFAIR");
    const CipherKey adfgx = KeyOf(CipherKind::Adfgx, "PLAYFAIR,ZEBRA");
    EXPECT_THROW(DecipherText(playfair, "ABC"), CipherTextError);
    EXPECT_THROW(DecipherText(adfgx, "ADFGXAD"), CipherTextError); // odd
    EXPECT_THROW(DecipherText(adfgx, "ADFGXB"), CipherTextError);  // B is no coordinate
    try {
        // The lines above already require the throw, so this second call only looks at the
        // message, which has to name the allowed letters.
        DecipherText(adfgx, "ADFGXB");
    } catch (const CipherTextError& error) {
        EXPECT_NE(std::string(error.what()).find("A, D, F, G und X"), std::string::npos);
    }
    EXPECT_EQ(DecipherText(playfair, ""), "");
    EXPECT_EQ(DecipherText(adfgx, ""), "");
}

// Keys that no reading gives but that code can build: no hang, no crash, the text left alone
// where nothing is left of the key.
TEST(CipherTableTest, KeysBuiltWithoutContentLeaveTheTextAlone) {
    // The last key has two columns but names 5 and 1 where only 0 and 1 exist, so using its
    // entries as positions unchecked would read outside the rows.
    const CipherKey keys[] = {VigenereKey{}, BeaufortKey{}, AutokeyKey{}, ColumnKey{},
                              ColumnKey{{5, 1}}};
    for (const CipherKey& key : keys) {
        // Beaufort without a key letter works as with the key A: 0 - 7 = -7 = 19 (T) for H, while
        // A stays A. The subtraction undoes itself, so deciphering HALLO gives TAPPM as well.
        EXPECT_EQ(EncipherText(key, "HALLO"),
                  KindOf(key) == CipherKind::Beaufort ? "TAPPM" : "HALLO");
        EXPECT_EQ(DecipherText(key, "HALLO"),
                  KindOf(key) == CipherKind::Beaufort ? "TAPPM" : "HALLO");
    }
    EXPECT_NO_THROW(EncipherText(PlayfairKey{}, "HALLO"));
    EXPECT_NO_THROW(EncipherText(AdfgxKey{}, "HALLO"));
    // The text has an even length and only valid coordinates, so neither of the refusals for bad
    // ciphertexts can cause a throw here.
    EXPECT_NO_THROW(DecipherText(AdfgxKey{}, "ADFGXA"));
}

} // namespace
} // namespace letterstat
