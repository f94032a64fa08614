#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/counting/CodeCountTable.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace letterstat {

inline constexpr int MinNgramLength = 1;
inline constexpr int MaxNgramLength = 8;

// One n-gram of a text and how often it occurs.
struct NgramCount {
    Text Ngram;
    Number Count = 0;
};

// The ranked n-grams of a count and what was counted.
struct NgramTable {
    int N = 0;
    bool Overlapping = true;
    Number Total = 0;    // n-grams counted, repetitions included
    Number Distinct = 0; // different n-grams counted
    std::vector<NgramCount> Ngrams;
};

// Counts the n-grams of cleaned letters that arrive in pieces. A text may span several pieces;
// EndText closes it, so that no n-gram spans two texts. Overlapping n-grams slide by one letter;
// blocks are consecutive groups of n letters, and a text's short rest is dropped.
class NgramCounter {
public:
    // n from MinNgramLength to MaxNgramLength; throws std::invalid_argument otherwise.
    NgramCounter(int n, bool blocks);

    // Adds the letters of the next piece of the current text. Bytes other than A to Z, which a
    // cleaned text never holds, are passed over.
    void AddLetters(std::string_view letters);

    // Ends the current text: the next letter starts a new one.
    void EndText();

    int Length() const { return N; }
    bool Blocks() const { return CountBlocks; }

    // The number of n-grams counted, repetitions included.
    Number Total() const { return CountedTotal; }

    // The number of different n-grams counted.
    Number Distinct() const;

    // The n-grams by falling count, equal counts in alphabetical order; the first `top` of them,
    // or all for a top of 0.
    std::vector<NgramCount> Ranked(std::size_t top) const;

    // The count with the first `top` n-grams of the ranking, or all for a top of 0.
    NgramTable Table(std::size_t top) const;

private:
    using Code =
        std::uint64_t; // the letters of an n-gram as a number in base 26, first letter highest

    template <int Size> void AddSliding(std::string_view letters);
    void AddCapitals(std::string_view letters);
    void FlushDense();
    Number DenseCount(Code code) const { return Dense[code] + Fresh[code]; }
    void AddOne(unsigned letter);
    void Count(Code code);
    Text Spelled(Code code) const;

    int N;
    bool CountBlocks;
    Code Modulus;    // 26 to the power of n
    Code Window = 0; // the last letters of the current text, up to n of them
    int Held = 0;    // how many letters Window holds
    Number CountedTotal = 0;
    Number SinceFlush = 0; // n-grams added to Fresh, which no counter of it exceeds
    std::vector<std::uint32_t>
        Fresh;                 // one counter per code, for short n-grams, small for the cache
    std::vector<Number> Dense; // the counts of Fresh at its last flush
    CodeCountTable Sparse;     // the n-grams seen, for long ones
};

} // namespace letterstat
