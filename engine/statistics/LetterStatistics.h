#pragma once

#include "engine/counting/LetterTally.h"
#include "engine/statistics/ReferenceTable.h"

#include <array>
#include <optional>
#include <span>

namespace letterstat {

// The Caesar shift that brings the text closest to the reference.
struct CaesarResult {
    int Shift = 0;
    std::array<double, LetterCount> ChiSquares{}; // entry j: the text moved back by j letters
};

// The figures of the letters of a corpus. A figure without a value (too few letters, a zero
// divisor) is empty.
struct LetterStatistics {
    Number Letters = 0;
    LetterCountArray Counts{};
    std::optional<double> Ioc;
    double IocReference = 0.0;
    double IocRandom = 0.0;
    std::optional<double> Entropy; // bits per letter
    std::optional<double> ChiSquare;
    std::optional<double> FriedmanKeyLength;
    std::array<std::optional<double>, MaxPeriod> Periods; // entry p - 1: period p
    std::optional<CaesarResult> Caesar;                   // none for a text without letters
    AutocorrelationArray Autocorrelation{};               // entry s - 1: shift s
    ReferenceTable Reference;
};

// The coincidence of letters drawn at random from 26 equally likely ones.
inline constexpr double RandomCoincidence = 1.0 / LetterCount;

// All figures of the tallied letters against the reference.
LetterStatistics ComputeLetterStatistics(const LetterTally& tally, const ReferenceTable& reference);

// Σ n(n−1) / (N(N−1)): the chance that two letters drawn without replacement are equal; none for
// fewer than two letters.
std::optional<double> IndexOfCoincidence(const std::array<Number, LetterCount>& counts);

// Σ p²: the coincidence of a text that follows the reference exactly.
double ReferenceCoincidence(const ReferenceTable& reference);

// −Σ (n/N)·log2(n/N) in bits per letter; none for a text without letters.
std::optional<double> LetterEntropy(const std::array<Number, LetterCount>& counts);

// Σ (n − N·p)² / (N·p) against the reference. A letter that neither occurs nor is expected adds
// 0; one that occurs although its share is 0 makes the distance infinite.
double ChiSquareDistance(const std::array<Number, LetterCount>& counts,
                         const ReferenceTable& reference);

// ChiSquareDistance, if the text has letters and the distance is finite.
std::optional<double> ChiSquare(const std::array<Number, LetterCount>& counts,
                                const ReferenceTable& reference);

// (iocReference − iocRandom)·N / ((N−1)·ioc − N·iocRandom + iocReference): Friedman's estimate of
// a Vigenère key length; none without an ioc or where the divisor is not positive.
std::optional<double> FriedmanKeyLength(Number letters, std::optional<double> ioc,
                                        double iocReference);

// Entry j: the chi-squared distance of the text with every letter moved back by j (A − 1 = Z).
std::array<double, LetterCount> CaesarChiSquares(const std::array<Number, LetterCount>& counts,
                                                 const ReferenceTable& reference);

// The shift of the smallest distance; the first of equal ones.
int BestCaesarShift(const std::array<double, LetterCount>& chiSquares);

// The mean index of coincidence of the columns that have at least two letters; none if no column
// has.
std::optional<double> MeanColumnCoincidence(std::span<const LetterCountArray> columns);

} // namespace letterstat
