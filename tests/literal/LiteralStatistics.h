#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/counting/NgramCounter.h"

#include <array>
#include <optional>
#include <vector>

namespace letterstat::literal {

// The n-grams of the texts taken one by one, straight from their substrings, by falling count
// and then alphabetically.
std::vector<NgramCount> CountNgrams(const std::vector<Text>& texts, int n, bool blocks);

// The figures of the letters A to Z of the texts, each formula written out on the texts
// themselves.
struct Statistics {
    Number Letters = 0;
    std::array<Number, LetterCount> Counts{};
    std::optional<double> Ioc;
    double IocReference = 0.0;
    std::optional<double> Entropy;
    std::optional<double> ChiSquare;
    std::optional<double> FriedmanKeyLength;
    std::array<std::optional<double>, 20> Periods; // entry p - 1: period p
    std::array<double, LetterCount> CaesarChiSquares{};
    int CaesarShift = 0;
    std::array<Number, 40> Autocorrelation{}; // entry s - 1: shift s
};

// Letter k of each text (from 0) stands in column k mod p; shares sum to 1.
Statistics ComputeStatistics(const std::vector<Text>& texts,
                             const std::array<double, LetterCount>& shares);

// Entry s - 1: the positions i of each text whose letter equals the letter at i + s, s from 1 to
// 40, summed over the texts.
std::array<Number, 40> Autocorrelation(const std::vector<Text>& texts);

// The letters of the texts in column `column` of period p, one count array per column.
std::vector<std::array<Number, LetterCount>> ColumnCounts(const std::vector<Text>& texts,
                                                          int period);

} // namespace letterstat::literal
