/*
 * Expands the levels into a function-local static, which concurrent first callers share.
 */
#include "engine/quadgrams/GermanQuadgrams.h"

namespace letterstat {

const QuadgramTable& GermanQuadgrams() {
    static const QuadgramTable table(GermanQuadgramLevels());
    return table;
}

} // namespace letterstat
