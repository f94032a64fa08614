#pragma once

#include "engine/analysis/AnalysisState.h"

#include <array>
#include <string_view>

namespace letterstat {

// One result place: a bigram of the text, the marker "??", or empty; and its count.
struct BigramPlace {
    Text Bigram;
    Number Count = 0;
};

inline constexpr int BigramPlaceCount = 10;

// Gives each start position up to the third-last its bigram and the number of its occurrences from
// there on, then brings the ten highest counts to places 1 to 10 by the exchange selection. Sets
// TextLength to the length of the text.
std::array<BigramPlace, BigramPlaceCount> RankBigrams(AnalysisState& state, std::string_view text);

} // namespace letterstat
