#pragma once

#include "engine/analysis/AnalysisState.h"

#include <cstddef>
#include <string_view>

namespace letterstat {

// Reduces a non-empty text to the capitals A to Z: a-z upper-cased, digits spelled out as German
// number words, umlauts and the sharp s written as two letters, every other byte dropped. Leaves
// the result in WorkText and CleanedText, its length in TextLength and its length + 1 in ScanPos.
const Text& NormalizeText(AnalysisState& state, std::string_view input);

// Room that CleanPiece needs for n input bytes: six per byte for the longest word, and slack for
// whole-word and 64-byte stores.
constexpr std::size_t CleanedCapacity(std::size_t n) {
    return n * 6 + 64;
}

// Writes what the bytes of the piece turn into at dest, which has room for
// CleanedCapacity(piece.size()) bytes, and returns how many it wrote. Each byte turns into its
// result alone, so the cleaned pieces of a text joined together are the cleaned text.
std::size_t CleanPiece(std::string_view piece, char* dest);

} // namespace letterstat
