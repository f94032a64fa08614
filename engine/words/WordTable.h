#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace letterstat {

// One word of a corpus (capitals only) and how often it occurs there.
struct WordCount {
    std::string Letters;
    double Count = 0;
};

// A table in its built-in form: a minimal automaton of the words, one 32-bit number an edge (bits
// 0-4 the letter, bit 5 the last edge of its state, bits 6-11 the level of the word ending with
// it or 0, bits 12-31 the first edge of the state it leads to or 0); level k stands for the
// base-10 log-probability Lowest + Step × (k - 1).
struct WordLevels {
    std::span<const std::uint32_t> Edges; // the first state's edges first
    float Lowest = 0;
    float Step = 0;
    float Unknown = 0; // the log-probability of a letter outside every word
    float Richest = 0; // at least the highest log-probability per letter of any word
};

// The base-10 log-probabilities of the words of a language, and the score of a text without blanks
// as the most probable sequence of words and letters outside words that spells it.
class WordTable {
public:
    static constexpr int Levels = 63;

    // Counts must hold capitals only; a word listed twice adds up. A word's probability is its
    // count over the total, kept on a grid of Levels steps from the least to the most probable.
    WordTable(std::span<const WordCount> counts, float unknown);

    // The words of a table in its built-in form; the edges must outlive the table.
    explicit WordTable(const WordLevels& levels);

    // The log-probability of a word of capitals, or none if the table lacks it.
    std::optional<float> LogProbability(std::string_view word) const;

    // The log-probability of the best reading of the capitals of a text as words and letters
    // outside words; other bytes are skipped, so "ER DE" scores as "ERDE".
    double Score(std::string_view text) const;

    // The same for letters given as 0 (A) to 25 (Z), with room for n + 1 values in best.
    double ScoreLetters(const std::uint8_t* letters, std::size_t n, double* best) const;

    // No score of n letters is above n times this: a bound that spares a search scoring texts
    // that cannot win.
    double HighestPerLetter() const { return std::max<double>(Richest, UnknownLetter); }

private:
    void SetLevels(float lowest, float step);

    std::vector<std::uint32_t> Owned; // the edges of a table made from counts
    std::span<const std::uint32_t> Edges;
    std::array<float, Levels + 1> Values{}; // by level
    float UnknownLetter = 0;
    float Richest = 0;
};

} // namespace letterstat
