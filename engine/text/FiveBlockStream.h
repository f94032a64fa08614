#pragma once

#include "engine/analysis/AnalysisState.h"

#include <cstddef>
#include <string_view>

namespace letterstat {

// Cuts a text that arrives in pieces into groups of five bytes joined by single blanks, carrying
// the place within the current group from one piece to the next.
class FiveBlockStream {
public:
    // Room that Add needs for a piece of n bytes: at most one blank per byte group, and one more.
    static constexpr std::size_t Capacity(std::size_t n) { return n + n / 5 + 1; }

    // Writes the blocked form of the piece at dest (room for Capacity(piece.size())) and returns
    // how many bytes it wrote.
    std::size_t Add(std::string_view piece, char* dest);

    // Length of the blocked text so far.
    Number Length() const { return Bytes == 0 ? 0 : Bytes + (Bytes - 1) / 5; }

private:
    Number Bytes = 0; // input bytes so far
};

} // namespace letterstat
