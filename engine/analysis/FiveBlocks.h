#pragma once

#include "engine/analysis/AnalysisState.h"

#include <string_view>

namespace letterstat {

// Cuts the text from the left into groups of five bytes joined by single blanks; every byte counts
// as one place. Sets TextLength to the length of the result.
Text MakeFiveBlocks(AnalysisState& state, std::string_view text);

// The snapshot that the last clean command left: what the blocks command puts back.
const Text& RestoreCleanedText(const AnalysisState& state);

} // namespace letterstat
