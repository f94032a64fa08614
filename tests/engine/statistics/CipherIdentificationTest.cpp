/*
 * Pins down how IdentifyCipher treats texts made of several files, texts without letters and the
 * names of kinds. The calls go through Identified, which fixes the German quadgrams and reference,
 * so the tests differ in their texts alone.
 */
#include "engine/statistics/CipherIdentification.h"

#include "engine/quadgrams/GermanQuadgrams.h"
#include "tests/support/GermanSample.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

CipherIdentity Identified(const std::vector<Text>& texts) {
    return IdentifyCipher(texts, GermanQuadgrams(), GermanReference());
}

TEST(CipherIdentificationTest, NamesEveryKind) {
    EXPECT_EQ(TextKindName(TextKind::Plaintext), "plaintext");
    EXPECT_EQ(TextKindName(TextKind::Transposition), "transposition");
    EXPECT_EQ(TextKindName(TextKind::Monoalphabetic), "monoalphabetic");
    EXPECT_EQ(TextKindName(TextKind::Periodic), "periodic");
    EXPECT_EQ(TextKindName(TextKind::Random), "random");
}

TEST(CipherIdentificationTest, ATextWithoutLettersHasNoFiguresAndIsRandom) {
    // Averages over no letters do not exist, so these figures must be empty rather than zero,
    // while the kind still needs a value.
    const CipherIdentity identity = Identified({"", ""});
    EXPECT_EQ(identity.Kind, TextKind::Random);
    EXPECT_FALSE(identity.Period);
    EXPECT_EQ(identity.Figures.Letters, 0U);
    EXPECT_FALSE(identity.Figures.Ioc);
    EXPECT_FALSE(identity.Figures.QuadgramPerLetter);
    EXPECT_FALSE(identity.Figures.PeriodRise);
}

// Each file is enciphered from the first letter of the key on: the columns start again with
// each, so the period shows; run on, the files' lengths would break it.
TEST(CipherIdentificationTest, TakesEachFileAsEncipheredOnItsOwn) {
    const Text& german = testing::GermanSampleLetters();
    std::vector<Text> files;
    for (std::size_t start = 0; files.size() < 4; start += 301) {
        files.push_back(testing::Vigenere(german.substr(start, 301), "SCHLUESL"));
    }
    const CipherIdentity identity = Identified(files);
    EXPECT_EQ(identity.Kind, TextKind::Periodic);
    EXPECT_EQ(identity.Period, 8);
    EXPECT_EQ(identity.Figures.Letters, 4U * 301);

    // 301 leaves 5 when divided by the key length 8, so in the joined text the later files begin
    // at columns 5, 2 and 7. The columns then mix letters under different key letters, and the
    // rise at the period shrinks.
    Text joined;
    for (const Text& file : files) {
        joined += file;
    }
    const CipherIdentity runOn = Identified({joined});
    EXPECT_LT(*runOn.Figures.PeriodRise, *identity.Figures.PeriodRise);
}

// No quadgram spans two files: the score is over the quadgrams within each.
TEST(CipherIdentificationTest, ScoresQuadgramsWithinEachFile) {
    const Text& german = testing::GermanSampleLetters();
    const CipherIdentity identity =
        Identified({german.substr(0, 200), "ABC", german.substr(500, 100)});
    // 200 letters hold 197 quadgrams, 100 hold 97 and ABC holds none. The sum is divided by all
    // 294 at once, so the longer file weighs more than it would in a mean of two means.
    const double expected = (GermanQuadgrams().Score(german.substr(0, 200)) +
                             GermanQuadgrams().Score(german.substr(500, 100))) /
                            (197 + 97);
    EXPECT_NEAR(*identity.Figures.QuadgramPerLetter, expected, 1e-9);
    EXPECT_EQ(identity.Kind, TextKind::Plaintext);
}

} // namespace
} // namespace letterstat
