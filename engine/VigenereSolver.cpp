/*
 * Finds the key of a Vigenère cipher and decrypts with it. The letters of all texts go into one
 * tally, from which the period is chosen by column coincidence and each key letter by the best
 * Caesar shift of its column. The start of the first text then refines that key by hill climbing
 * on quadgram scores. Refinement changes key letters but never the period.
 */
#include "VigenereSolver.h"

#include "CapitalLetters.h"
#include "LetterStatistics.h"
#include "QuadgramTable.h"
#include "ReferenceTable.h"
#include "VigenereDecryptor.h"

#include <algorithm>
#include <vector>

namespace letterstat {

namespace {

// The key letters from the column shifts of every letter of the texts.
Text ColumnShiftKey(const LetterTally& tally, int period, const ReferenceTable& reference) {
    // Shift 0 gives the key letter A and shift 3 gives D, so the key has one letter per column, in
    // column order.
    Text key;
    for (const LetterCountArray& column : tally.ColumnCounts(period)) {
        key += static_cast<char>('A' + BestCaesarShift(CaesarChiSquares(column, reference)));
    }
    return key;
}

} // namespace

// A change of key letter j moves only the letters of column j, so only the quadgrams that hold
// one of them are scored again; with the exact sums of the table, the score of the whole sample
// is then the same number as when scored whole.
bool RefineVigenereKey(Text& key, std::string_view sample, const QuadgramTable& quadgrams) {
    const std::size_t period = key.size();
    const Text cipher = CapitalsOf(sample);
    // An empty key has no columns, and fewer than four letters hold no quadgram; the check also
    // keeps the unsigned subtraction for the window count from wrapping.
    if (period == 0 || cipher.size() < 4) {
        return false;
    }
    Text plain = DecryptVigenere(cipher, key);
    const std::size_t windows = cipher.size() - 3;
    // Reads the current plaintext, so the result follows each change that setColumn makes.
    const auto value = [&](std::size_t start) {
        const auto at = [&](std::size_t k) {
            return static_cast<unsigned>(plain[start + k] - 'A');
        };
        return static_cast<double>(
            quadgrams.LogProbability(QuadgramTable::Index(at(0), at(1), at(2), at(3))));
    };
    // The starts of the quadgrams that hold a letter of each column.
    std::vector<std::vector<std::size_t>> touched(period);
    for (std::size_t start = 0; start < windows; ++start) {
        for (std::size_t column = 0; column < period; ++column) {
            // The left side is the distance from the start to the next letter of the column. With
            // period 5 and start 7, column 0 is 3 away and lies in the window, while column 1 is 4
            // away and does not. A start enters a column's list once, even when a short period
            // puts two letters of that column in the window.
            if ((column + period - start % period) % period < 4) {
                touched[column].push_back(start);
            }
        }
    }
    const auto partial = [&](std::size_t column) {
        double sum = 0;
        for (const std::size_t start : touched[column]) {
            sum += value(start);
        }
        return sum;
    };
    // Decrypts the column afresh from the ciphertext, so earlier trials leave no trace. Adding 26
    // keeps the remainder from being negative: B under key letter D gives 1 - 3 + 26 = 24, which
    // is Y.
    const auto setColumn = [&](std::size_t column, char letter) {
        const int shift = letter - 'A';
        for (std::size_t k = column; k < cipher.size(); k += period) {
            plain[k] =
                static_cast<char>('A' + (cipher[k] - 'A' - shift + LetterCount) % LetterCount);
        }
    };
    double best = quadgrams.Score(plain);
    bool changed = false;
    // A new letter in one column changes the quadgrams its neighbours share, so passes repeat
    // until a whole pass brings no gain.
    for (bool improved = true; improved;) {
        improved = false;
        for (std::size_t column = 0; column < period; ++column) {
            const char kept = key[column];
            double before = partial(column);
            for (char candidate = 'A'; candidate <= 'Z'; ++candidate) {
                // Both the letter now in the key and the one the column started with have been
                // scored already.
                if (candidate == key[column] || candidate == kept) {
                    continue;
                }
                const char current = key[column];
                setColumn(column, candidate);
                const double after = partial(column);
                const double score = best - before + after;
                // The small margin keeps ties and rounding noise from counting as gains, which
                // could otherwise keep the loop running.
                if (score > best + 1e-9) {
                    best = score;
                    // Later candidates are measured against the letter just accepted, so its
                    // partial sum becomes the new base.
                    before = after;
                    key[column] = candidate;
                    improved = true;
                    changed = true;
                } else {
                    // The plaintext must match the key again before the next trial, or the partial
                    // sums would no longer belong to the best score.
                    setColumn(column, current);
                }
            }
        }
    }
    return changed;
}

Text DecryptVigenere(std::string_view letters, std::string_view key) {
    Text plain(letters);
    DecryptVigenereInPlace(plain, key);
    return plain;
}

// The first pass finds the highest coincidence among periods whose smallest column has enough
// letters; the second returns the shortest period within the margin of it. Multiples of the true
// period tend to score about as high, so taking the maximum alone could give 6 where 3 is enough.
// If no period qualifies, the result is 1.
int ChooseVigenerePeriod(const std::array<std::optional<double>, MaxPeriod>& periods,
                         const std::array<Number, MaxPeriod>& smallestColumns) {
    const auto eligible = [&](int p) {
        return periods[p - 1].has_value() && smallestColumns[p - 1] >= MinColumnLetters;
    };
    std::optional<double> highest;
    for (int p = 1; p <= MaxPeriod; ++p) {
        if (eligible(p) && (!highest || *periods[p - 1] > *highest)) {
            highest = periods[p - 1];
        }
    }
    for (int p = 1; highest && p <= MaxPeriod; ++p) {
        if (eligible(p) && *periods[p - 1] >= *highest - PeriodCoincidenceMargin) {
            return p;
        }
    }
    return 1;
}

VigenereSolution VigenereFromTally(const LetterTally& tally, const ReferenceTable& reference,
                                   std::optional<int> period) {
    VigenereSolution solution;
    std::array<Number, MaxPeriod> smallestColumns{};
    for (int p = 1; p <= MaxPeriod; ++p) {
        const std::vector<LetterCountArray> columns = tally.ColumnCounts(p);
        solution.Periods[p - 1] = MeanColumnCoincidence(columns);
        Number smallest = tally.Letters();
        for (const LetterCountArray& column : columns) {
            Number letters = 0;
            for (const Number count : column) {
                letters += count;
            }
            smallest = std::min(smallest, letters);
        }
        smallestColumns[p - 1] = smallest;
    }
    // A given period is forced into the range 1 to MaxPeriod and used without regard to
    // coincidence or column size; the coincidences are filled in either way.
    solution.Period = period ? std::clamp(*period, 1, MaxPeriod)
                             : ChooseVigenerePeriod(solution.Periods, smallestColumns);
    solution.Key = ColumnShiftKey(tally, solution.Period, reference);
    return solution;
}

VigenereSolution SolveVigenere(std::span<const Text> texts, const ReferenceTable& reference,
                               const QuadgramTable& quadgrams, std::optional<int> period) {
    LetterTally tally;
    for (const Text& text : texts) {
        tally.AddLetters(text);
        tally.EndText();
    }
    VigenereSolution solution = VigenereFromTally(tally, reference, period);
    // Calling front on an empty span is undefined, so without texts the key from the tally stands
    // unrefined.
    if (!texts.empty()) {
        const std::string_view first = texts.front();
        solution.Refined =
            RefineVigenereKey(solution.Key, first.substr(0, RefinementLetters), quadgrams);
    }
    return solution;
}

void DecryptVigenereInPlace(Text& letters, std::string_view key) {
    VigenereDecryptor(key).Decrypt(letters.data(), letters.size());
}

} // namespace letterstat
