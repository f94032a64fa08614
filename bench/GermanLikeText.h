#pragma once

#include "engine/analysis/AnalysisState.h"

#include <cstddef>

namespace letterstat::bench {

// A deterministic Windows-1252 text of the given length that reads like German prose: words in
// mixed case with umlauts and ß, numbers, punctuation, blanks and CR LF line breaks.
Text GermanLikeText(std::size_t length);

} // namespace letterstat::bench
