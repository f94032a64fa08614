#pragma once

#include "engine/quadgrams/QuadgramTable.h"

#include <span>

namespace letterstat {

// The built-in German table in its byte form (engine/data/make_german_quadgrams.sh).
QuadgramLevels GermanQuadgramLevels();

// The table of the built-in German corpus, made on first use.
const QuadgramTable& GermanQuadgrams();

} // namespace letterstat
