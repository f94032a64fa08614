/*
 * Keeps one shared table, which the first call builds from the built-in levels.
 */
#include "engine/words/GermanWords.h"

namespace letterstat {

const WordTable& GermanWords() {
    static const WordTable table(GermanWordLevels());
    return table;
}

} // namespace letterstat
