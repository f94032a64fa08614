#include "engine/quadgrams/GermanQuadgrams.h"

namespace letterstat {

const QuadgramTable& GermanQuadgrams() {
    static const QuadgramTable table(GermanQuadgramCounts());
    return table;
}

} // namespace letterstat
