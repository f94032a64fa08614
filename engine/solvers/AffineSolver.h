#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/AffineKey.h"

#include <array>
#include <string_view>

namespace letterstat {

class QuadgramTable;

// The best key and the quadgram score of its plaintext.
struct AffineSolution {
    AffineKey Key;
    double Score = 0;
};

// Breaks an affine cipher of the capitals of the text (other bytes are skipped) by trying all 312
// keys: the decryption with the highest quadgram score wins, on a tie the smallest A, then the
// smallest B. Fewer than four letters give the key (1, 0).
AffineSolution SolveAffine(std::string_view text, const QuadgramTable& table);

} // namespace letterstat
