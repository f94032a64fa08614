/*
 * Computes statistical figures from the 26 letter counts of a text and compares them with a
 * reference distribution. ComputeLetterStatistics draws the counts from a tally and passes them to
 * the other functions, which keep no state and can be called on their own. The coincidences are
 * computed first because the Friedman estimate is built from them. Figures that would need a
 * division by zero or have no finite value come back empty, except that the raw chi-squared
 * distance may be infinite.
 */
#include "engine/statistics/LetterStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace letterstat {
namespace {

// The start value Number{0} also sets the type in which the sum is kept; a plain 0 would add up in
// int.
Number Sum(const std::array<Number, LetterCount>& counts) {
    return std::accumulate(counts.begin(), counts.end(), Number{0});
}

} // namespace

std::optional<double> IndexOfCoincidence(const std::array<Number, LetterCount>& counts) {
    const Number total = Sum(counts);
    // With fewer than two letters there is no pair to draw and the divisor below would be 0.
    if (total < 2) {
        return std::nullopt;
    }
    long double pairs = 0.0L;
    for (const Number n : counts) {
        // Converted before multiplying, so that large counts cannot overflow an integer product.
        // Counts of 3 and 1 give 6 of 12 ordered pairs, a coincidence of 0.5.
        pairs += static_cast<long double>(n) * (static_cast<long double>(n) - 1.0L);
    }
    const auto all = static_cast<long double>(total);
    return static_cast<double>(pairs / (all * (all - 1.0L)));
}

double ReferenceCoincidence(const ReferenceTable& reference) {
    double sum = 0.0;
    for (const double p : reference.Shares) {
        sum += p * p;
    }
    return sum;
}

std::optional<double> LetterEntropy(const std::array<Number, LetterCount>& counts) {
    const Number total = Sum(counts);
    if (total == 0) {
        return std::nullopt;
    }
    double entropy = 0.0;
    for (const Number n : counts) {
        // A letter that does not occur must be skipped: log2(0) is minus infinity, and 0 times
        // that is NaN, which would spoil the sum.
        if (n != 0) {
            const double share = static_cast<double>(n) / static_cast<double>(total);
            entropy -= share * std::log2(share);
        }
    }
    return entropy == 0.0 ? 0.0 : entropy; // never -0
}

double ChiSquareDistance(const std::array<Number, LetterCount>& counts,
                         const ReferenceTable& reference) {
    const auto total = static_cast<double>(Sum(counts));
    double distance = 0.0;
    for (int i = 0; i < LetterCount; ++i) {
        const auto observed = static_cast<double>(counts[i]);
        const double expected = total * reference.Shares[i];
        if (expected > 0.0) {
            // With 100 letters and a share of 0.1, 10 are expected; 15 observed add 25 / 10 = 2.5.
            distance += (observed - expected) * (observed - expected) / expected;
        } else if (observed > 0.0) {
            return std::numeric_limits<double>::infinity();
        }
    }
    return distance;
}

std::optional<double> ChiSquare(const std::array<Number, LetterCount>& counts,
                                const ReferenceTable& reference) {
    // Needed because the distance of an empty text is 0, which would pass for a perfect fit.
    if (Sum(counts) == 0) {
        return std::nullopt;
    }
    const double distance = ChiSquareDistance(counts, reference);
    return std::isfinite(distance) ? std::optional<double>(distance) : std::nullopt;
}

std::optional<double> FriedmanKeyLength(Number letters, std::optional<double> ioc,
                                        double iocReference) {
    if (!ioc) {
        return std::nullopt;
    }
    const auto n = static_cast<double>(letters);
    // For 1000 letters, an ioc of 0.05 and a reference of 0.076 the divisor is about 11.56 and the
    // estimate about 3.2.
    const double divisor = (n - 1.0) * *ioc - n * RandomCoincidence + iocReference;
    // Written as a negation so that a NaN divisor also gives no value.
    if (!(divisor > 0.0)) {
        return std::nullopt;
    }
    return (iocReference - RandomCoincidence) * n / divisor;
}

std::array<double, LetterCount> CaesarChiSquares(const std::array<Number, LetterCount>& counts,
                                                 const ReferenceTable& reference) {
    std::array<double, LetterCount> distances{};
    for (int shift = 0; shift < LetterCount; ++shift) {
        // Moved back by the shift, letter i of the result comes from letter i + shift.
        std::array<Number, LetterCount> moved{};
        for (int i = 0; i < LetterCount; ++i) {
            // The index wraps past Z: at shift 3, A takes the count of D and Z that of C.
            moved[i] = counts[(i + shift) % LetterCount];
        }
        // Uses the raw distance, since an infinite entry still compares correctly when the
        // smallest is sought.
        distances[shift] = ChiSquareDistance(moved, reference);
    }
    return distances;
}

int BestCaesarShift(const std::array<double, LetterCount>& chiSquares) {
    return static_cast<int>(std::min_element(chiSquares.begin(), chiSquares.end()) -
                            chiSquares.begin());
}

std::optional<double> MeanColumnCoincidence(std::span<const LetterCountArray> columns) {
    double sum = 0.0;
    int used = 0;
    for (const LetterCountArray& column : columns) {
        // Columns of fewer than two letters are left out rather than counted as 0, which would
        // pull the mean down. The others weigh the same whatever their size.
        if (const std::optional<double> ioc = IndexOfCoincidence(column)) {
            sum += *ioc;
            ++used;
        }
    }
    if (used == 0) {
        return std::nullopt;
    }
    return sum / used;
}

LetterStatistics ComputeLetterStatistics(const LetterTally& tally,
                                         const ReferenceTable& reference) {
    LetterStatistics s;
    s.Letters = tally.Letters();
    s.Counts = tally.Counts();
    s.Ioc = IndexOfCoincidence(s.Counts);
    s.IocReference = ReferenceCoincidence(reference);
    s.IocRandom = RandomCoincidence;
    s.Entropy = LetterEntropy(s.Counts);
    s.ChiSquare = ChiSquare(s.Counts, reference);
    s.FriedmanKeyLength = FriedmanKeyLength(s.Letters, s.Ioc, s.IocReference);
    for (int period = 1; period <= MaxPeriod; ++period) {
        s.Periods[period - 1] = MeanColumnCoincidence(tally.ColumnCounts(period));
    }
    // Without letters all 26 distances would be 0 and shift 0 would look like a result.
    if (s.Letters != 0) {
        const std::array<double, LetterCount> chiSquares = CaesarChiSquares(s.Counts, reference);
        s.Caesar = CaesarResult{BestCaesarShift(chiSquares), chiSquares};
    }
    s.Autocorrelation = tally.Autocorrelation();
    s.Reference = reference;
    return s;
}

} // namespace letterstat
