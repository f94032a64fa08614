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

// Breaks a Vigenère cipher of the cleaned texts, each enciphered on its own from its first
// letter: the period from the column coincidence (or the given one, 1 to MaxPeriod), each key
// letter the Caesar shift of its column against the reference, then each key letter in turn set
// to the one of the 26 that gives the first text the highest quadgram score, while that raises it.
VigenereSolution SolveVigenere(std::span<const Text> texts, const ReferenceTable& reference,
                               const QuadgramTable& quadgrams, std::optional<int> period);

// The letters moved back by the key's letters in turn (A = 0), starting with its first letter;
// bytes other than capitals are kept and do not use up a key letter.
Text DecryptVigenere(std::string_view letters, std::string_view key);

// The same, in the text itself.
void DecryptVigenereInPlace(Text& letters, std::string_view key);

} // namespace letterstat
