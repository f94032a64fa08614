#pragma once

#include "AnalysisState.h"

#include <string_view>

namespace letterstat {

// Reduces a non-empty text to the capitals A to Z: a-z upper-cased, digits spelled out as German
// number words, umlauts and the sharp s written as two letters, every other byte dropped. Leaves
// the result in WorkText and CleanedText, its length in TextLength and its length + 1 in ScanPos.
const Text& NormalizeText(AnalysisState& state, std::string_view input);

} // namespace letterstat
