#pragma once

#include "engine/analysis/AnalysisState.h"

#include <array>
#include <string_view>

namespace letterstat {

// What one frequency run hands to the window; all arrays are 0-based (letter index or rank - 1).
struct FrequencyResult {
    std::array<Number, LetterCount> Counts{};      // LetterCounts after the run, A to Z
    std::array<Text, LetterCount> ShareTexts;      // "mit 12,50 %" per letter, A to Z
    std::array<char, LetterCount> RankedLetters{}; // one capital per rank, rank 1 first
};

// One frequency run: sets CharTotal, WorkText and TextLength from the text, adds its letters to
// LetterCounts, formats the 26 shares with the given decimal separator and ranks the letters.
FrequencyResult AnalyzeFrequency(AnalysisState& state, std::string_view text,
                                 char decimalSeparator);

// Adds the letters A to Z at positions 1 to TextLength of WorkText to LetterCounts.
void CountLetters(AnalysisState& state);

// Adds the letters A to Z of one piece of a text to LetterCounts; the pieces of a text, each
// added once, give the counts of the whole text.
void AddLetterCounts(AnalysisState& state, std::string_view piece);

// The same, into counters of their own.
void AddLetterCounts(std::array<Number, LetterCount>& counts, std::string_view piece);

// The counts of LetterCounts, their shares of CharTotal and their ranking.
FrequencyResult FrequencyOf(const AnalysisState& state, char decimalSeparator);

// The share text of one letter, "mit " + count / base * 100 to two decimals + " %". A base of 0
// gives a defined text and raises no floating-point trap.
Text FormatShare(Number count, Number base, char decimalSeparator);

// The distinct counts in falling order, one letter each (the alphabetically first of a tie);
// once they are used up, every further rank repeats the letter before it.
std::array<char, LetterCount> RankLetters(const std::array<Number, LetterCount>& counts);

} // namespace letterstat
