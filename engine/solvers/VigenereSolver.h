#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/counting/LetterTally.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace letterstat {

class QuadgramTable;
struct ReferenceTable;

// Fewest letters that every column of a period must hold for the period to be chosen.
inline constexpr Number MinColumnLetters = 40;

// How close to the highest mean column coincidence the chosen period's must come.
inline constexpr double PeriodCoincidenceMargin = 0.010;

// Most letters of the first text on which the quadgram refinement of a key is scored.
inline constexpr std::size_t RefinementLetters = 10000;

// Fewest letters of the sample per column for a period to be a candidate of the choice by score.
inline constexpr std::size_t MinScoredColumnLetters = 4;

// What each key letter costs in the mean quadgram value of the sample: a longer key fits short
// columns better by chance, so without it a multiple of the key length would often win.
inline constexpr double PeriodLetterCost = 0.05;

// Most letters of the sample on which the periods are scored; the chosen key is then refined on
// the whole sample.
inline constexpr std::size_t PeriodChoiceLetters = 2000;

// Once every column of every period holds MinColumnLetters letters, only the periods whose mean
// column coincidence comes this close to the highest are scored: the key length and its multiples.
inline constexpr double PeriodCandidateMargin = 0.020;

// A Vigenère key found from the statistics, and the figures it rests on.
struct VigenereSolution {
    int Period = 1;
    Text Key = "A";                                       // one capital per column, A = 0
    std::array<std::optional<double>, MaxPeriod> Periods; // mean column coincidence, period p - 1
    bool Refined = false; // the quadgram score changed a key letter of the column shifts
};

// The period among 1 to MaxPeriod: of those that leave at least MinColumnLetters letters in every
// column, the smallest whose mean column coincidence is within PeriodCoincidenceMargin of the
// highest of them (so that neither a multiple of the key length nor the noise of short columns
// wins); 1 if no period leaves enough letters. Entry p - 1 of each array is period p.
int ChooseVigenerePeriod(const std::array<std::optional<double>, MaxPeriod>& periods,
                         const std::array<Number, MaxPeriod>& smallestColumns);

// The period (from the column coincidence, or the given one) and the column Caesar shifts of the
// tallied letters, without the quadgram refinement: what a streamed corpus gives.
VigenereSolution VigenereFromTally(const LetterTally& tally, const ReferenceTable& reference,
                                   std::optional<int> period);

// Sets each key letter in turn to the one of the 26 that gives the sample the highest quadgram
// score, while that raises it; whether a letter changed.
bool RefineVigenereKey(Text& key, std::string_view sample, const QuadgramTable& quadgrams);

// The period and key from the tally and a sample of the first text: for each candidate period
// (1 to MaxPeriod, at least MinScoredColumnLetters letters of the scored part in every column; of
// a long text only those within PeriodCandidateMargin of the highest column coincidence) the
// column shifts refined on the first PeriodChoiceLetters letters of the sample, and the period
// whose key gives them the highest mean quadgram value, less PeriodLetterCost for each key letter
// (ties: the smaller period); that key is then refined on the whole sample. A given period is
// taken as it is; a sample of fewer than four letters leaves the column coincidence to choose.
// The column coincidences are kept for every period.
VigenereSolution SolveVigenereTally(const LetterTally& tally, std::string_view sample,
                                    const ReferenceTable& reference, const QuadgramTable& quadgrams,
                                    std::optional<int> period);

// Breaks a Vigenère cipher of the cleaned texts, each enciphered on its own from its first
// letter: SolveVigenereTally on the tally of all texts and the first RefinementLetters letters of
// the first text.
VigenereSolution SolveVigenere(std::span<const Text> texts, const ReferenceTable& reference,
                               const QuadgramTable& quadgrams, std::optional<int> period);

// The letters moved back by the key's letters in turn (A = 0), starting with its first letter;
// bytes other than capitals are kept and do not use up a key letter.
Text DecryptVigenere(std::string_view letters, std::string_view key);

// The same, in the text itself.
void DecryptVigenereInPlace(Text& letters, std::string_view key);

} // namespace letterstat
