#include "engine/words/WordTable.h"

#include "engine/words/GermanWords.h"
#include "tests/support/GermanProse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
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
    struct ReadingCase {
        const char* Text;
        double Expected;
    };
    const ReadingCase cases[] = {
        {"", 0},
        {"DERERBE", der + erbe},
        {"DER, ERBE!\n", der + erbe}, // other bytes are skipped
        {"DERXERBE", der - 3 + erbe},
        {"DERB", der - 3}, // a word's start is no word
        {"ERBER", erbe - 3},
        {"DDERR", -3 + der - 3},
        {"XYZ", -9},
    };
    for (const ReadingCase& c : cases) {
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

// Every word of the automaton, read edge by edge as the generator wrote it, with its level.
void CollectWords(std::span<const std::uint32_t> edges, std::uint32_t first, std::string& word,
                  std::vector<std::pair<std::string, unsigned>>& words) {
    for (std::uint32_t k = first;; ++k) {
        const std::uint32_t edge = edges[k];
        word.push_back(static_cast<char>('A' + (edge & 0x1F)));
        if (const unsigned level = (edge >> 6) & 0x3F; level != 0) {
            words.emplace_back(word, level);
        }
        if ((edge >> 12) != 0) {
            CollectWords(edges, edge >> 12, word, words);
        }
        word.pop_back();
        if ((edge & 0x20) != 0) {
            return;
        }
    }
}

TEST(WordTableTest, GermanWordsLieBelowTheirBoundPerLetter) {
    const WordLevels levels = GermanWordLevels();
    std::vector<std::pair<std::string, unsigned>> words;
    std::string word;
    CollectWords(levels.Edges, 0, word, words);
    ASSERT_GT(words.size(), 300000u);
    const WordTable& table = GermanWords();
    for (const auto& [letters, level] : words) {
        const std::optional<float> value = table.LogProbability(letters);
        ASSERT_TRUE(value.has_value()) << letters;
        ASSERT_FLOAT_EQ(*value, levels.Lowest + levels.Step * static_cast<float>(level - 1));
        ASSERT_LE(*value / static_cast<double>(letters.size()), table.HighestPerLetter())
            << letters;
    }
    // The table made from counts takes the bound of its own words.
    EXPECT_FLOAT_EQ(SmallTable().HighestPerLetter(), std::log10(0.8) / 3);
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
