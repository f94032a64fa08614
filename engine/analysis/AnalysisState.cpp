/*
 * Resets the letter counters, to which the counting functions only add.
 */
#include "engine/analysis/AnalysisState.h"

namespace letterstat {

void ClearLetterCounts(AnalysisState& state) {
    state.LetterCounts.fill(0);
}

} // namespace letterstat
