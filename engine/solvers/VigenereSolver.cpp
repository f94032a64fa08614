#include "engine/solvers/VigenereSolver.h"

#include "engine/ciphers/VigenereDecryptor.h"
#include "engine/quadgrams/QuadgramTable.h"
#include "engine/statistics/LetterStatistics.h"
#include "engine/statistics/ReferenceTable.h"
#include "engine/text/CapitalLetters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace letterstat {

namespace {

// The key letters from the column shifts of every letter of the texts.
Text ColumnShiftKey(const LetterTally& tally, int period, const ReferenceTable& reference) {
    Text key;
    for (const LetterCountArray& column : tally.ColumnCounts(period)) {
        key += static_cast<char>('A' + BestCaesarShift(CaesarChiSquares(column, reference)));
    }
    return key;
}

// The fewest letters of the tally in a column of the period.
Number SmallestColumn(const LetterTally& tally, int period) {
    Number smallest = tally.Letters();
    for (const LetterCountArray& column : tally.ColumnCounts(period)) {
        Number letters = 0;
        for (const Number count : column) {
            letters += count;
        }
        smallest = std::min(smallest, letters);
    }
    return smallest;
}

// The length of the shortest part of the key that repeated gives the whole key.
int SmallestRepeat(const Text& key) {
    const std::size_t n = key.size();
    for (std::size_t d = 1; d < n; ++d) {
        if (n % d == 0 && key.compare(d, n - d, key, 0, n - d) == 0) {
            return static_cast<int>(d);
        }
    }
    return static_cast<int>(n);
}

// The quadgram index weights of the four letters of a window.
constexpr std::array<std::uint32_t, 4> PositionWeights = {26 * 26 * 26, 26 * 26, 26, 1};

// The capitals of the sample as letter indices, enciphered and under the current key.
struct SampleLetters {
    std::vector<unsigned char> Cipher;
    std::vector<unsigned char> Plain;
    std::size_t Period;

    SampleLetters(const Text& capitals, const Text& key) : Period(key.size()) {
        Cipher.reserve(capitals.size());
        for (const char c : capitals) {
            Cipher.push_back(static_cast<unsigned char>(c - 'A'));
        }
        Plain.resize(Cipher.size());
        for (std::size_t column = 0; column < Period; ++column) {
            SetColumn(column, KeyLetterShift(key[column]));
        }
    }

    void SetColumn(std::size_t column, unsigned shift) {
        for (std::size_t i = column; i < Plain.size(); i += Period) {
            Plain[i] = static_cast<unsigned char>((Cipher[i] + LetterCount - shift) % LetterCount);
        }
    }
};

// Sums[c][x]: the quadgram values of a column's windows whose first letter of the column has
// cipher letter c, when its plain letter is x.
using WindowSums = std::array<std::array<double, LetterCount>, LetterCount>;

// The values of the window at p when its letter k runs through A to Z and the others stay: a
// line of the table from the returned entry with step PositionWeights[k].
inline const float* LineThrough(const unsigned char* p, unsigned k, const float* values) {
    std::uint32_t base = 0;
    for (unsigned j = 0; j < 4; ++j) {
        base += j == k ? 0 : PositionWeights[j] * p[j];
    }
    return values + base;
}

// A key of four letters or more: each window holds one letter of the column. Letter i of the
// sample is letter k of the window that starts at i - k, so away from the ends its four windows
// add four lines to the same sums.
void AddLineWindows(WindowSums& sums, const SampleLetters& letters, std::size_t column,
                    const float* values) {
    const std::size_t n = letters.Cipher.size();
    for (std::size_t i = column; i < n; i += letters.Period) {
        const unsigned char* p = letters.Plain.data() + i;
        std::array<double, LetterCount>& sum = sums[letters.Cipher[i]];
        if (i >= 3 && i + 4 <= n) {
            const float* line0 = LineThrough(p, 0, values);
            const float* line1 = LineThrough(p - 1, 1, values);
            const float* line2 = LineThrough(p - 2, 2, values);
            const float* line3 = LineThrough(p - 3, 3, values);
            for (std::size_t x = 0; x < LetterCount; ++x) {
                sum[x] += (static_cast<double>(line0[x * PositionWeights[0]]) +
                           static_cast<double>(line1[x * PositionWeights[1]])) +
                          (static_cast<double>(line2[x * PositionWeights[2]]) +
                           static_cast<double>(line3[x]));
            }
            continue;
        }
        for (unsigned k = 0; k < 4; ++k) {
            if (i >= k && i - k + 4 <= n) {
                const float* line = LineThrough(p - k, k, values);
                for (std::size_t x = 0; x < LetterCount; ++x) {
                    sum[x] += line[x * PositionWeights[k]];
                }
            }
        }
    }
}

// For a window with several letters of a column, entry [k][d][x] is the index part of its letter
// k when the column's first letter in it is x and letter k's cipher letter lies d above that one's.
struct SharedColumnTable {
    std::uint32_t Parts[4][LetterCount][LetterCount] = {};

    constexpr SharedColumnTable() {
        for (std::size_t k = 0; k < 4; ++k) {
            for (std::size_t d = 0; d < LetterCount; ++d) {
                for (std::size_t x = 0; x < LetterCount; ++x) {
                    Parts[k][d][x] =
                        PositionWeights[k] * static_cast<std::uint32_t>((x + d) % LetterCount);
                }
            }
        }
    }
};

constexpr SharedColumnTable SharedColumn;

// A key of one to three letters: every window holds the letters k = first, first + period, ...
// of the column, all moved by the same key letter.
void AddSharedWindows(WindowSums& sums, const SampleLetters& letters, std::size_t column,
                      const float* values) {
    static constexpr std::uint32_t None[LetterCount] = {};
    const std::size_t period = letters.Period;
    for (std::size_t start = 0; start + 4 <= letters.Cipher.size(); ++start) {
        const unsigned char* c = letters.Cipher.data() + start;
        const unsigned char* p = letters.Plain.data() + start;
        const std::size_t first = (column + period - start % period) % period;
        std::array<double, LetterCount>& sum = sums[c[first]];
        if (first + period >= 4) {
            const float* line = LineThrough(p, static_cast<unsigned>(first), values);
            for (std::size_t x = 0; x < LetterCount; ++x) {
                sum[x] += line[x * PositionWeights[first]];
            }
            continue;
        }
        std::uint32_t base = 0;
        const std::uint32_t* parts[4];
        for (std::size_t k = 0; k < 4; ++k) {
            const bool shared = k >= first && (k - first) % period == 0;
            base += shared ? 0 : PositionWeights[k] * p[k];
            parts[k] = shared ? SharedColumn.Parts[k][(c[k] + LetterCount - c[first]) % LetterCount]
                              : None;
        }
        const float* window = values + base;
        for (std::size_t x = 0; x < LetterCount; ++x) {
            sum[x] += window[parts[0][x] + parts[1][x] + parts[2][x] + parts[3][x]];
        }
    }
}

using ShiftScores = std::array<double, LetterCount>;

// For each key letter t of a column, the sum of the quadgram values of the windows that hold its
// letters: the score of the whole sample less a part that does not depend on t.
ShiftScores ColumnShiftScores(const SampleLetters& letters, std::size_t column,
                              const QuadgramTable& quadgrams) {
    WindowSums sums{};
    if (letters.Period >= 4) {
        AddLineWindows(sums, letters, column, quadgrams.Values());
    } else {
        AddSharedWindows(sums, letters, column, quadgrams.Values());
    }
    ShiftScores scores{};
    for (std::size_t c = 0; c < LetterCount; ++c) {
        for (std::size_t t = 0; t < LetterCount; ++t) {
            scores[t] += sums[c][(c + LetterCount - t) % LetterCount];
        }
    }
    return scores;
}

} // namespace

// A change of key letter j moves only the letters of column j, so only the quadgrams that hold
// one of them are scored again. The values of a real corpus are whole multiples of 2^-22, so these
// sums are exact in any order: a sweep of column j that tries A to Z in turn and takes a letter
// whose whole-sample score exceeds the best so far ends on the first letter of the highest score,
// or keeps the current letter if that one has it. All 26 scores come from one pass over the
// column's windows.
bool RefineVigenereKey(Text& key, std::string_view sample, const QuadgramTable& quadgrams) {
    const std::size_t period = key.size();
    const Text capitals = CapitalsOf(sample);
    if (period == 0 || capitals.size() < 4) {
        return false;
    }
    SampleLetters letters(capitals, key);
    // A column's scores depend only on the letters of the columns up to three away, so a column
    // whose neighbours kept their letters since its last sweep would keep its own.
    std::vector<bool> stale(period, true);
    bool changed = false;
    for (bool improved = true; improved;) {
        improved = false;
        for (std::size_t column = 0; column < period; ++column) {
            if (!stale[column]) {
                continue;
            }
            stale[column] = false;
            const ShiftScores scores = ColumnShiftScores(letters, column, quadgrams);
            const auto highest = std::max_element(scores.begin(), scores.end());
            if (scores[KeyLetterShift(key[column])] == *highest) {
                continue;
            }
            const auto taken = static_cast<unsigned>(highest - scores.begin());
            key[column] = static_cast<char>('A' + taken);
            letters.SetColumn(column, taken);
            for (std::size_t d = 1; d <= 3; ++d) {
                stale[(column + d) % period] = true;
                stale[(column + 3 * period - d) % period] = true;
            }
            stale[column] = false; // its own letter does not move a column's scores
            improved = changed = true;
        }
    }
    return changed;
}

Text DecryptVigenere(std::string_view letters, std::string_view key) {
    Text plain(letters);
    DecryptVigenereInPlace(plain, key);
    return plain;
}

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
        solution.Periods[p - 1] = MeanColumnCoincidence(tally.ColumnCounts(p));
        smallestColumns[p - 1] = SmallestColumn(tally, p);
    }
    solution.Period = period ? std::clamp(*period, 1, MaxPeriod)
                             : ChooseVigenerePeriod(solution.Periods, smallestColumns);
    solution.Key = ColumnShiftKey(tally, solution.Period, reference);
    return solution;
}

VigenereSolution SolveVigenereTally(const LetterTally& tally, std::string_view sample,
                                    const ReferenceTable& reference, const QuadgramTable& quadgrams,
                                    std::optional<int> period) {
    const Text capitals = CapitalsOf(sample);
    if (period || capitals.size() < 4) {
        VigenereSolution solution = VigenereFromTally(tally, reference, period);
        solution.Refined = RefineVigenereKey(solution.Key, capitals, quadgrams);
        return solution;
    }
    const std::string_view scored = std::string_view(capitals).substr(0, PeriodChoiceLetters);
    const double quadgramCount = static_cast<double>(scored.size() - 3);
    VigenereSolution best = VigenereFromTally(tally, reference, 1);
    // Of a long text the column coincidence already tells the key length's multiples from the rest.
    std::optional<double> highest;
    bool longColumns = true;
    for (int p = 1; p <= MaxPeriod; ++p) {
        longColumns = longColumns && SmallestColumn(tally, p) >= MinColumnLetters;
        if (best.Periods[p - 1] && (!highest || *best.Periods[p - 1] > *highest)) {
            highest = best.Periods[p - 1];
        }
    }
    const auto candidate = [&](int p) {
        return !longColumns || !highest ||
               (best.Periods[p - 1] && *best.Periods[p - 1] >= *highest - PeriodCandidateMargin);
    };
    double bestValue = 0;
    bool any = false;
    Text bestShifts;
    Text plain;
    for (int p = 1; p <= MaxPeriod; ++p) {
        if (p > 1 && scored.size() < MinScoredColumnLetters * static_cast<std::size_t>(p)) {
            break;
        }
        if (!candidate(p)) {
            continue;
        }
        Text key = ColumnShiftKey(tally, p, reference);
        const Text shifts = key;
        RefineVigenereKey(key, scored, quadgrams);
        const int repeat = SmallestRepeat(key);
        key.resize(static_cast<std::size_t>(repeat));
        plain.assign(scored);
        DecryptVigenereInPlace(plain, key);
        const double value = quadgrams.Score(plain) / quadgramCount - PeriodLetterCost * repeat;
        if (!any || value > bestValue) {
            any = true;
            best.Period = repeat;
            best.Key = std::move(key);
            bestShifts = repeat == p ? shifts : ColumnShiftKey(tally, repeat, reference);
            bestValue = value;
        }
    }
    if (!any) { // a long tally, but too short a first text for the candidates
        best = VigenereFromTally(tally, reference, std::nullopt);
        best.Refined = RefineVigenereKey(best.Key, capitals, quadgrams);
        return best;
    }
    if (scored.size() < capitals.size()) {
        RefineVigenereKey(best.Key, capitals, quadgrams);
    }
    best.Refined = best.Key != bestShifts;
    return best;
}

VigenereSolution SolveVigenere(std::span<const Text> texts, const ReferenceTable& reference,
                               const QuadgramTable& quadgrams, std::optional<int> period) {
    LetterTally tally;
    for (const Text& text : texts) {
        tally.AddLetters(text);
        tally.EndText();
    }
    const std::string_view first = texts.empty() ? std::string_view() : texts.front();
    return SolveVigenereTally(tally, first.substr(0, RefinementLetters), reference, quadgrams,
                              period);
}

void DecryptVigenereInPlace(Text& letters, std::string_view key) {
    VigenereDecryptor(key).Decrypt(letters.data(), letters.size());
}

} // namespace letterstat
