#include "engine/words/WordTable.h"

#include "engine/words/GermanWords.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace letterstat {
namespace {

// Two counts, so that both values lie on the ends of the grid and are exact.
WordTable SmallTable() {
    const std::vector<WordCount> counts{{"DER", 5}, {"ERBE", 2}, {"DER", 3}, {"Erbe", 7},
                                        {"ÄRA", 7}, {"", 4},     {"LEER", 0}};
    return WordTable(counts, -3.0f);
}

TEST(WordTableTest, TakesLogProbabilitiesOfTheCapitalWords) {
    const WordTable table = SmallTable();
    struct WordCase {
        const char* Word;
        std::optional<double> Expected;
    };
    // DER is listed twice and adds up; words with other letters and counts of 0 are left out.
    const WordCase cases[] = {{"DER", std::log10(0.8)}, {"ERBE", std::log10(0.2)},
                              {"DE", std::nullopt},     {"DERB", std::nullopt},
                              {"ERBEN", std::nullopt},  {"Erbe", std::nullopt},
                              {"LEER", std::nullopt},   {"", std::nullopt}};
    for (const WordCase& c : cases) {
        const std::optional<float> found = table.LogProbability(c.Word);
        ASSERT_EQ(found.has_value(), c.Expected.has_value()) << c.Word;
        if (found) {
            EXPECT_NEAR(*found, *c.Expected, 1e-6) << c.Word;
        }
    }
}

TEST(WordTableTest, ScoresTheBestReadingAsWordsAndLettersOutsideWords) {
    const WordTable table = SmallTable();
    const double der = std::log10(0.8);
    const double erbe = std::log10(0.2);
    struct ScoreCase {
        const char* Text;
        double Expected;
    };
    const ScoreCase cases[] = {
        {"", 0},
        {"DERERBE", der + erbe},
        {"DER, ERBE!\n", der + erbe}, // other bytes are skipped
        {"DERXERBE", der - 3 + erbe},
        {"DERB", der - 3}, // a word's start is no word
        {"ERBER", erbe - 3},
        {"DDERR", -3 + der - 3},
        {"XYZ", -9},
    };
    for (const ScoreCase& c : cases) {
        EXPECT_NEAR(table.Score(c.Text), c.Expected, 1e-6) << c.Text;
    }
}

TEST(WordTableTest, EmptyTableReadsEveryLetterOutsideWords) {
    const WordTable table(std::span<const WordCount>{}, -2.0f);
    EXPECT_EQ(table.LogProbability("DER"), std::nullopt);
    EXPECT_DOUBLE_EQ(table.Score("DERERBE"), -14.0);
}

TEST(WordTableTest, GermanWordsKnowTheCorpusAndTheList) {
    const WordTable& words = GermanWords();
    // Frequent words of the corpus lie far above rare ones; words only the list knows are there.
    const auto probability = [&](const char* word) {
        return words.LogProbability(word).value_or(0);
    };
    EXPECT_GT(probability("UND"), -2.5);
    EXPECT_GT(probability("DER"), probability("FAHRRAD") + 2);
    for (const char* word : {"FUSSBALLPLATZ", "STRASSE", "GRUESSE", "ZWECKLOS"}) {
        EXPECT_TRUE(words.LogProbability(word).has_value()) << word;
    }
    for (const char* word : {"XQZ", "DERDIE", "UNDD"}) {
        EXPECT_FALSE(words.LogProbability(word).has_value()) << word;
    }
}

TEST(WordTableTest, GermanWordsReadTheProseFarAboveAWrongKey) {
    // The prose is held out of the corpus, not of the list; a key that swaps two letters, as a
    // climb's false top does, reads as fewer and rarer words.
    const Text plain = testing::GermanProseLetters().substr(2000, 80);
    SubstitutionKey swapped = IdentityKey();
    std::swap(swapped['T' - 'A'], swapped['B' - 'A']);
    std::swap(swapped['G' - 'A'], swapped['F' - 'A']);
    const WordTable& words = GermanWords();
    EXPECT_GT(words.Score(plain), words.Score(ApplySubstitution(swapped, plain)) + 10);
    EXPECT_GT(words.Score(plain), 80 * -3.0 / 2);
}

} // namespace
} // namespace letterstat
