#pragma once

#include "AnalysisState.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace letterstat {

inline constexpr int MinNgramLength = 1;
inline constexpr int MaxNgramLength = 8;

// One n-gram of a text and how often it occurs.
struct NgramCount {
    Text Ngram;
    Number Count = 0;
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

private:
    using Code =
        std::uint64_t; // the letters of an n-gram as a number in base 26, first letter highest

    template <int Size> void AddDense(std::string_view letters);
    void AddOne(unsigned letter);
    void Count(Code code);
    Text Spelled(Code code) const;

    int N;
    bool CountBlocks;
    Code Modulus;    // 26 to the power of n
    Code Window = 0; // the last letters of the current text, up to n of them
    int Held = 0;    // how many letters Window holds
    Number CountedTotal = 0;
    std::vector<Number> Dense;               // one counter per code, for short n-grams
    std::unordered_map<Code, Number> Sparse; // the n-grams seen, for long ones
};

} // namespace letterstat
