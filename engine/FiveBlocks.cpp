#include "FiveBlocks.h"

#include <cstring>

namespace letterstat {
namespace {

constexpr std::size_t GroupSize = 5;

} // namespace

// The insertion loop puts a blank at every sixth place of the growing text but never after its
// last byte, so the result is the groups of five joined by single blanks.
Text MakeFiveBlocks(AnalysisState& state, std::string_view text) {
    const std::size_t n = text.size();
    const std::size_t length = n == 0 ? 0 : n + (n - 1) / GroupSize;
    Text out(length + GroupSize + 1, ' ');
    char* dest = out.data();
    const char* source = text.data();
    std::size_t left = n;
    while (left > GroupSize) {
        std::memcpy(dest, source, GroupSize);
        dest[GroupSize] = ' ';
        dest += GroupSize + 1;
        source += GroupSize;
        left -= GroupSize;
    }
    if (left > 0) {
        std::memcpy(dest, source, left);
    }
    out.resize(length);
    state.TextLength = length;
    return out;
}

const Text& RestoreCleanedText(const AnalysisState& state) {
    return state.CleanedText;
}

} // namespace letterstat
