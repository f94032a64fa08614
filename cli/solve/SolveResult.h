#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/AffineSolver.h"
#include "engine/ciphers/SubstitutionSolver.h"
#include "engine/ciphers/TranspositionSolver.h"
#include "engine/ciphers/VigenereSolver.h"
#include "engine/statistics/LetterStatistics.h"

#include <optional>
#include <string>
#include <vector>

namespace letterstat::cli {

// What solve found: the key of one kind of cipher, the decrypted letters and their score.
struct SolveResult {
    std::string Cipher;    // caesar, vigenere, substitution, affine or transposition
    Number Letters = 0;    // cleaned letters of the input
    double Score = 0;      // base-10 log-probability of the plaintext's German quadgrams
    std::string Reference; // name of the letter reference
    std::optional<CaesarResult> Caesar; // the kinds' own figures; none without letters
    std::optional<VigenereSolution> Vigenere;
    bool PeriodGiven = false;
    std::optional<SubstitutionSolution> Substitution;
    std::uint64_t Seed = 0;
    std::optional<AffineSolution> Affine;
    std::optional<TranspositionSolution> Transposition;
    bool ColumnsGiven = false;
};

} // namespace letterstat::cli
