#pragma once

#include "engine/analysis/AnalysisState.h"

#include <string_view>

namespace letterstat::literal {

// The insertion loop of the blocks: a blank goes in wherever the counter reaches a multiple of 6
// in the growing text.
Text MakeFiveBlocks(AnalysisState& state, std::string_view text);

} // namespace letterstat::literal
