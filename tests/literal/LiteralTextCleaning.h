#pragma once

#include "engine/analysis/AnalysisState.h"

#include <string_view>

namespace letterstat::literal {

// The cleaning loop as it works in place: upper-case, filter by deleting, replace by deleting and
// inserting the word, with wide positions. An empty input is treated as one whose every byte was
// dropped.
const Text& NormalizeText(AnalysisState& state, std::string_view input);

} // namespace letterstat::literal
