#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/counting/LetterTally.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace letterstat {

class QuadgramTable;
struct ReferenceTable;

// A Beaufort key found from the statistics, and the figures it rests on: those of the
// VigenereSolution of the negated letters, whose column coincidences are the ciphertext's own. A
// type of its own, not derived, so that a visitor that knows only Vigenère's fails to compile.
struct BeaufortSolution {
    int Period = 1;
    Text Key = "A";                                       // c = k - p, one capital a column, A = 0
    std::array<std::optional<double>, MaxPeriod> Periods; // mean column coincidence, period p - 1
    bool Refined = false; // the quadgram score changed a key letter of the column shifts
};

// Each capital x turned into -x mod 26 (A stays, B and Z trade places); other bytes stay. The
// negated Beaufort text is a Vigenère text of the same plaintext under the negated key.
void NegateLetters(char* letters, std::size_t n);

// The key from a tally and a sample of the ciphertext's letters both negated (NegateLetters),
// which a caller that streams its input makes as it reads: SolveVigenereTally on them, its key
// negated back. A given period is taken as it is.
BeaufortSolution SolveBeaufortTally(const LetterTally& negatedTally, std::string_view negatedSample,
                                    const ReferenceTable& reference, const QuadgramTable& quadgrams,
                                    std::optional<int> period);

// Breaks a Beaufort cipher of the cleaned texts, each enciphered on its own from its first letter:
// SolveVigenere on the negated texts, so that the period is chosen as Vigenère's is, and its key
// negated back.
BeaufortSolution SolveBeaufort(std::span<const Text> texts, const ReferenceTable& reference,
                               const QuadgramTable& quadgrams, std::optional<int> period);

} // namespace letterstat
