#include "engine/ciphers/PlayfairCipher.h"

#include "engine/ciphers/CipherTable.h"
#include "engine/ciphers/KeyWords.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

// ABCDE / FGHIK / LMNOP / QRSTU / VWXYZ
const CipherKey PlainSquare = KeywordSquare("");

TEST(PlayfairCipherTest, TakesNeighboursInARowOrColumnElseTheRectanglesCorners) {
    struct PairRule {
        std::string_view Plain;
        std::string_view Cipher;
    };
    const PairRule cases[] = {
        {"AB", "BC"}, {"DE", "EA"}, // right, wrapping round the row
        {"AF", "FL"}, {"AV", "FA"}, // below, wrapping round the column
        {"AG", "BF"}, {"ZA", "VE"}, // the letter in its own row and the other's column
        {"JA", "FD"},               // J is I
    };
    for (const PairRule& c : cases) {
        EXPECT_EQ(EncipherText(PlainSquare, c.Plain), c.Cipher) << c.Plain;
        EXPECT_EQ(DecipherText(PlainSquare, c.Cipher), Text(c.Plain == "JA" ? "IA" : c.Plain));
    }
}

TEST(PlayfairCipherTest, PutsFillersBetweenEqualLettersAndAfterAnOddRest) {
    struct FillerRule {
        std::string_view Plain;
        std::string_view Pairs; // what deciphering gives back, fillers included
    };
    const FillerRule cases[] = {
        {"A", "AX"},        {"X", "XQ"},         {"AA", "AXAX"},   {"XX", "XQXQ"},
        {"QQ", "QXQX"},     {"IJ", "IXIX"},      {"ABBA", "ABBA"}, {"ABBC", "ABBC"},
        {"AABB", "AXABBX"}, {"TREES", "TREXES"}, {"", ""},
    };
    for (const FillerRule& c : cases) {
        const Text cipher = EncipherText(PlainSquare, c.Plain);
        EXPECT_EQ(cipher.size(), c.Pairs.size()) << c.Plain;
        EXPECT_EQ(DecipherText(PlainSquare, cipher), c.Pairs) << c.Plain;
    }
}

TEST(PlayfairCipherTest, HoldsBackOnlyTheFirstLetterOfAPair) {
    const std::unique_ptr<CipherStream> stream =
        PlayfairStream(PlainSquare, CipherDirection::Encipher);
    Text out;
    stream->Add("A", out);
    EXPECT_EQ(out, "");
    stream->Add("A", out); // AA: A and a filler go out, the second A waits
    EXPECT_EQ(out, "CV");
    stream->Add("B", out);
    EXPECT_EQ(out, "CVBC");
    stream->Finish(out);
    EXPECT_EQ(out, "CVBC");
}

TEST(PlayfairCipherTest, RefusesAnOddCiphertextInGerman) {
    const std::unique_ptr<CipherStream> stream =
        PlayfairStream(PlainSquare, CipherDirection::Decipher);
    Text out;
    stream->Add("BCD", out);
    EXPECT_EQ(out, "AB");
    try {
        stream->Finish(out);
        FAIL() << "no error";
    } catch (const CipherTextError& error) {
        EXPECT_NE(std::string(error.what()).find("gerade Zahl von Buchstaben"), std::string::npos);
    }
}

} // namespace
} // namespace letterstat
