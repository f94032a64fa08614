/*
 * Turns letter counts into shares and checks whether shares can serve as a reference.
 * GermanReference builds its table through SharesOfCounts on the first call and hands out the same
 * one afterwards. ReferenceTableError copies a table's shares into optionals so that both checks
 * run through ReferenceSharesError, which reports the first bad letter in order and looks at the
 * sum only once every letter has passed.
 */
#include "engine/statistics/ReferenceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace letterstat {
namespace {

std::string LetterName(int index) {
    return std::string(1, static_cast<char>('A' + index));
}

std::string SumText(double sum) {
    char buffer[64];
    // Nine significant digits keep a sum just outside the tolerance visible: 1.000002 prints in
    // full, while six digits would show it as 1.
    std::snprintf(buffer, sizeof buffer, "%.9g", sum);
    return buffer;
}

} // namespace

const ReferenceTable& GermanReference() {
    // The dereference needs a corpus with at least one letter, since a total of 0 gives no value.
    static const ReferenceTable table{"de", *SharesOfCounts(GermanCorpusCounts())};
    return table;
}

std::optional<std::array<double, LetterCount>>
SharesOfCounts(const std::array<Number, LetterCount>& counts) {
    const Number total = std::accumulate(counts.begin(), counts.end(), Number{0});
    if (total == 0) {
        return std::nullopt;
    }
    std::array<double, LetterCount> shares{};
    for (int index = 0; index < LetterCount; ++index) {
        shares[index] = static_cast<double>(counts[index]) / static_cast<double>(total);
    }
    return shares;
}

std::optional<std::string>
ReferenceSharesError(const std::array<std::optional<double>, LetterCount>& shares) {
    double sum = 0.0;
    for (int index = 0; index < LetterCount; ++index) {
        const std::optional<double>& share = shares[index];
        if (!share) {
            return "Der Referenztabelle fehlt der Anteil des Buchstabens " + LetterName(index) +
                   "; sie braucht alle 26 Anteile von A bis Z.";
        }
        // NaN compares false with 0, so the sign test alone would let it through.
        if (!std::isfinite(*share) || *share < 0.0) {
            return "Der Anteil des Buchstabens " + LetterName(index) +
                   " in der Referenztabelle ist keine Zahl von 0 an.";
        }
        sum += *share;
    }
    if (std::fabs(sum - 1.0) > ShareSumTolerance) {
        return "Die Anteile der Referenztabelle ergeben zusammen " + SumText(sum) +
               " statt 1 (Brüche, nicht Prozent).";
    }
    return std::nullopt;
}

std::optional<std::string> ReferenceTableError(const ReferenceTable& table) {
    std::array<std::optional<double>, LetterCount> shares;
    std::copy(table.Shares.begin(), table.Shares.end(), shares.begin());
    return ReferenceSharesError(shares);
}

} // namespace letterstat
