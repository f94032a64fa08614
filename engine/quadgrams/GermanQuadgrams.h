#pragma once

#include "engine/quadgrams/QuadgramTable.h"

#include <span>

namespace letterstat {

// The quadgram counts of the built-in German corpus, sorted by quadgram.
std::span<const QuadgramCount> GermanQuadgramCounts();

// The table of the built-in German corpus, made on first use.
const QuadgramTable& GermanQuadgrams();

} // namespace letterstat
