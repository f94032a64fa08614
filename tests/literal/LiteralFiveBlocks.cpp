/*
 * Sets a blank after each five characters that others follow: ABCDEFGHIJK becomes ABCDE FGHIJ K,
 * with TextLength raised to 13.
 */
#include "tests/literal/LiteralFiveBlocks.h"

namespace letterstat::literal {

Text MakeFiveBlocks(AnalysisState& state, std::string_view text) {
    Text blocks(text);
    state.TextLength = blocks.size();
    Number i = 0;
    while (i < state.TextLength) {
        ++i;
        if (i % 6 == 0) {
            blocks.insert(i - 1, 1, ' ');
            ++state.TextLength;
        }
    }
    return blocks;
}

} // namespace letterstat::literal
