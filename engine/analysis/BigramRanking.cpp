/*
 * Ranks the bigrams of a text with a collector made for each call, so no counts carry over.
 */
#include "engine/analysis/BigramRanking.h"

#include "engine/counting/BigramCollector.h"

namespace letterstat {

std::array<BigramPlace, BigramPlaceCount> RankBigrams(AnalysisState& state, std::string_view text) {
    state.TextLength = text.size();
    BigramCollector collector;
    collector.Add(text);
    return collector.Places();
}

} // namespace letterstat
