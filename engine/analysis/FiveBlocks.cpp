#include "engine/analysis/FiveBlocks.h"

#include "engine/text/FiveBlockStream.h"

namespace letterstat {
// The insertion loop puts a blank at every sixth place of the growing text but never after its
// last byte, so the result is the groups of five joined by single blanks.
Text MakeFiveBlocks(AnalysisState& state, std::string_view text) {
    FiveBlockStream blocks;
    Text out(FiveBlockStream::Capacity(text.size()), ' ');
    out.resize(blocks.Add(text, out.data()));
    state.TextLength = blocks.Length();
    return out;
}

const Text& RestoreCleanedText(const AnalysisState& state) {
    return state.CleanedText;
}

} // namespace letterstat
