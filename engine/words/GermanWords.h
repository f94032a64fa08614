#pragma once

#include "engine/words/WordTable.h"

namespace letterstat {

// The built-in German words in their automaton form (engine/data/make_german_words.sh).
WordLevels GermanWordLevels();

// The table of the built-in German words, made on first use.
const WordTable& GermanWords();

} // namespace letterstat
