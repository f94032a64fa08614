#pragma once

#include "engine/analysis/AnalysisState.h"

namespace letterstat::testing {

// The cleaned letters of the real German quotations in tests/data/zitate.txt.
const Text& GermanSampleLetters();

// Each letter moved forward by the key's letters in turn (A = 0): the Vigenère encipherment.
Text Vigenere(const Text& letters, const Text& key);

} // namespace letterstat::testing
