/*
 * Computes reference figures for a set of texts directly from their definitions, with everything
 * but the letters A to Z dropped first. ComputeStatistics joins the letters of all texts for the
 * counts, coincidence, entropy and chi-square figures, but passes the separate texts on for the
 * periods and the autocorrelation, because column numbers and shifts start afresh in each text.
 * Figures that a text is too short for, or that have no finite value, stay empty optionals.
 */
#include "tests/literal/LiteralStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace letterstat::literal {
namespace {

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

Text CapitalsOf(const Text& text) {
    Text letters;
    std::copy_if(text.begin(), text.end(), std::back_inserter(letters), IsCapital);
    return letters;
}

// Takes only the letters A to Z, as CapitalsOf delivers them: each character is used as an index
// without a check.
std::array<Number, LetterCount> CountsOf(const Text& letters) {
    std::array<Number, LetterCount> counts{};
    for (const char c : letters) {
        ++counts[c - 'A'];
    }
    return counts;
}

// The chance that two letters drawn without putting back are equal. Counts of 2 and 1 give (2 * 1
// + 1 * 0) / (3 * 2) = 1/3; below two letters there is no pair and so no value.
std::optional<double> Coincidence(const std::array<Number, LetterCount>& counts) {
    Number total = 0;
    double pairs = 0.0;
    for (const Number n : counts) {
        total += n;
        pairs += static_cast<double>(n) * static_cast<double>(n - (n > 0 ? 1 : 0));
    }
    if (total < 2) {
        return std::nullopt;
    }
    return pairs / (static_cast<double>(total) * static_cast<double>(total - 1));
}

double Chi(const Text& letters, const std::array<double, LetterCount>& shares) {
    const std::array<Number, LetterCount> counts = CountsOf(letters);
    const auto total = static_cast<double>(letters.size());
    double chi = 0.0;
    for (int i = 0; i < LetterCount; ++i) {
        const double expected = total * shares[i];
        const auto observed = static_cast<double>(counts[i]);
        // A letter with share 0 would divide by zero. If it occurs, the fit is infinitely bad; if
        // it does not, it adds nothing.
        if (expected == 0.0) {
            if (observed != 0.0) {
                return std::numeric_limits<double>::infinity();
            }
            continue;
        }
        chi += (observed - expected) * (observed - expected) / expected;
    }
    return chi;
}

Text MovedBack(const Text& letters, int shift) {
    Text moved = letters;
    for (char& c : moved) {
        // LetterCount is added before the shift is taken off so that the remainder is not
        // negative: C moved back by 3 is (2 + 26 - 3) % 26 = 25, a Z.
        c = static_cast<char>('A' + (c - 'A' + LetterCount - shift) % LetterCount);
    }
    return moved;
}

} // namespace

// n has to be at least 1, since a block step of 0 would never end. For ABCDE and n = 2, blocks are
// AB and CD with the E left over; otherwise AB, BC, CD and DE are counted.
std::vector<NgramCount> CountNgrams(const std::vector<Text>& texts, int n, bool blocks) {
    std::map<Text, Number> counts;
    for (const Text& text : texts) {
        const Text letters = CapitalsOf(text);
        const std::size_t step = blocks ? static_cast<std::size_t>(n) : 1;
        for (std::size_t start = 0; start + static_cast<std::size_t>(n) <= letters.size();
             start += step) {
            ++counts[letters.substr(start, static_cast<std::size_t>(n))];
        }
    }
    std::vector<NgramCount> ranked;
    for (const auto& [ngram, count] : counts) {
        ranked.push_back({ngram, count});
    }
    // The map delivers the n-grams alphabetically, and only a stable sort keeps that order among
    // equal counts.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const NgramCount& a, const NgramCount& b) { return a.Count > b.Count; });
    return ranked;
}

std::vector<std::array<Number, LetterCount>> ColumnCounts(const std::vector<Text>& texts,
                                                          int period) {
    std::vector<std::array<Number, LetterCount>> columns(static_cast<std::size_t>(period));
    for (const Text& text : texts) {
        const Text letters = CapitalsOf(text);
        for (std::size_t k = 0; k < letters.size(); ++k) {
            ++columns[k % static_cast<std::size_t>(period)][letters[k] - 'A'];
        }
    }
    return columns;
}

Statistics ComputeStatistics(const std::vector<Text>& texts,
                             const std::array<double, LetterCount>& shares) {
    Text all;
    for (const Text& text : texts) {
        all += CapitalsOf(text);
    }
    Statistics s;
    s.Letters = all.size();
    s.Counts = CountsOf(all);
    s.Ioc = Coincidence(s.Counts);
    for (const double p : shares) {
        s.IocReference += p * p;
    }
    const auto n = static_cast<double>(s.Letters);
    if (s.Letters > 0) {
        double entropy = 0.0;
        for (const Number count : s.Counts) {
            if (count > 0) {
                entropy -= count / n * std::log2(count / n);
            }
        }
        s.Entropy = std::fabs(entropy);
        const double chi = Chi(all, shares);
        // An infinite value leaves ChiSquare empty, whereas CaesarChiSquares below keeps infinity
        // as an entry.
        if (std::isfinite(chi)) {
            s.ChiSquare = chi;
        }
    }
    if (s.Ioc) {
        const double random = 1.0 / 26.0;
        // Friedman's estimate. A coincidence equal to IocReference reduces the divisor to n *
        // (IocReference - random) and so gives a key length of 1; a divisor of 0 or less gives no
        // estimate.
        const double divisor = (n - 1) * *s.Ioc - n * random + s.IocReference;
        if (divisor > 0) {
            s.FriedmanKeyLength = (s.IocReference - random) * n / divisor;
        }
    }
    for (int period = 1; period <= 20; ++period) {
        double sum = 0.0;
        int used = 0;
        for (const auto& column : ColumnCounts(texts, period)) {
            // Columns with fewer than two letters have no coincidence and are left out of the mean
            // instead of lowering it. Period 1 has a single column and repeats Ioc.
            if (const auto ioc = Coincidence(column)) {
                sum += *ioc;
                ++used;
            }
        }
        if (used > 0) {
            s.Periods[period - 1] = sum / used;
        }
    }
    for (int shift = 0; shift < LetterCount; ++shift) {
        s.CaesarChiSquares[shift] = all.empty() ? 0.0 : Chi(MovedBack(all, shift), shares);
        // The strict comparison keeps the smallest shift on a tie, and shift 0 when all values are
        // equal. The entry has to be stored before it is compared.
        if (s.CaesarChiSquares[shift] < s.CaesarChiSquares[s.CaesarShift]) {
            s.CaesarShift = shift;
        }
    }
    s.Autocorrelation = Autocorrelation(texts);
    return s;
}

std::array<Number, 40> Autocorrelation(const std::vector<Text>& texts) {
    std::array<Number, 40> counts{};
    for (const Text& text : texts) {
        const Text letters = CapitalsOf(text);
        for (std::size_t shift = 1; shift <= counts.size(); ++shift) {
            // The bound keeps both letters inside one text; a text no longer than the shift adds
            // nothing. ABAB adds 2 at shift 2.
            for (std::size_t i = 0; i + shift < letters.size(); ++i) {
                if (letters[i] == letters[i + shift]) {
                    ++counts[shift - 1];
                }
            }
        }
    }
    return counts;
}

} // namespace letterstat::literal
