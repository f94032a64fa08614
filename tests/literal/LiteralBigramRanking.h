#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/analysis/BigramRanking.h"

#include <string_view>

namespace letterstat::literal {

// The bigram tables filled with the marker, the quadratic collection and the exchange selection,
// with tables as long as the text needs.
std::array<BigramPlace, BigramPlaceCount> RankBigrams(AnalysisState& state, std::string_view text);

} // namespace letterstat::literal
