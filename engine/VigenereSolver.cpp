#include "VigenereSolver.h"

#include "LetterStatistics.h"
#include "QuadgramTable.h"
#include "ReferenceTable.h"
#include "VigenereDecryptor.h"

#include <algorithm>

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

} // namespace

bool RefineVigenereKey(Text& key, std::string_view sample, const QuadgramTable& quadgrams) {
    double best = quadgrams.Score(DecryptVigenere(sample, key));
    bool changed = false;
    for (bool improved = true; improved;) {
        improved = false;
        for (char& letter : key) {
            const char kept = letter;
            for (char candidate = 'A'; candidate <= 'Z'; ++candidate) {
                if (candidate == kept) {
                    continue;
                }
                letter = candidate;
                const double score = quadgrams.Score(DecryptVigenere(sample, key));
                if (score > best + 1e-9) {
                    best = score;
                    improved = true;
                    changed = true;
                } else {
                    letter = kept;
                }
            }
        }
    }
    return changed;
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
    if (!texts.empty()) {
        const std::string_view first = texts.front();
        solution.Refined =
            RefineVigenereKey(solution.Key, first.substr(0, RefinementLetters), quadgrams);
    }
    return solution;
}

Text DecryptVigenere(std::string_view letters, std::string_view key) {
    Text plain(letters);
    DecryptVigenereInPlace(plain, key);
    return plain;
}

void DecryptVigenereInPlace(Text& letters, std::string_view key) {
    VigenereDecryptor(key).Decrypt(letters.data(), letters.size());
}

} // namespace letterstat
