#pragma once

#include "engine/analysis/AnalysisState.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace letterstat {

// The lengths of the repeated sequences that the Kasiski examination looks for.
inline constexpr int MinKasiskiLength = 3;
inline constexpr int MaxKasiskiLength = 8;

// A sequence of letters that occurs more than once: where (from 0, ascending) and the distance
// from each occurrence to the next.
struct KasiskiRepeat {
    Text Ngram;
    std::vector<Number> Positions;
    std::vector<Number> Distances;
};

// How many of all distances the period divides.
struct KasiskiFactor {
    int Period = 0;
    Number Distances = 0;
};

// The repeats of a text: the first of them by falling number of occurrences and then by their
// first position, and the factors of all distances, not only of the repeats shown.
struct KasiskiResult {
    int Length = 0;
    Number Letters = 0;
    Number Distances = 0; // over every repeated sequence
    Number Sequences = 0; // the repeated sequences, shown or not
    std::vector<KasiskiRepeat> Repeats;
    std::vector<KasiskiFactor> Factors; // periods 2 to the largest asked for
};

// The most letters that ExamineKasiski takes for sequences of the given length: a position and
// the sequence starting there share one 64-bit sort key.
Number KasiskiLetterLimit(int length);

// The Kasiski examination of the capitals A to Z: every sequence of `length` letters (from
// MinKasiskiLength to MaxKasiskiLength) that occurs at least twice, the first `top` of them (0:
// all) in full, and for each p from 2 to maxPeriod how many distances p divides. Radix-sorts one
// key a position, so it takes O(N) time and 17 bytes a letter.
KasiskiResult ExamineKasiski(std::string_view capitals, int length, std::size_t top, int maxPeriod);

} // namespace letterstat
