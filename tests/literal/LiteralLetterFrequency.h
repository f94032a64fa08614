#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/analysis/LetterFrequency.h"

#include <array>
#include <string_view>

namespace letterstat::literal {

// One frequency run built from the plain loops below, the share texts worked out by hand.
FrequencyResult AnalyzeFrequency(AnalysisState& state, std::string_view text,
                                 char decimalSeparator);

// ScanPos runs from 1 to TextLength, raising the counter of every capital.
void CountLetters(AnalysisState& state);

// The ranking loops on the counters of the state, with ScanPos and LetterPos as loop positions.
std::array<char, LetterCount> RankLetters(AnalysisState& state);

} // namespace letterstat::literal
