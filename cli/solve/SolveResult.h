#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/solvers/AffineSolver.h"
#include "engine/ciphers/CipherKey.h"
#include "engine/solvers/SubstitutionSolver.h"
#include "engine/solvers/TranspositionSolver.h"
#include "engine/solvers/VigenereSolver.h"
#include "engine/solvers/AdfgxSolver.h"
#include "engine/solvers/AutokeySolver.h"
#include "engine/solvers/BeaufortSolver.h"
#include "engine/solvers/PlayfairSolver.h"
#include "engine/statistics/LetterStatistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace letterstat::cli {

// What one solver found: its own figures beside the key. A solver whose figures the result
// writer does not know makes it fail to compile.
using SolverFindings = std::variant<CaesarResult, VigenereSolution, SubstitutionSolution,
                                    AffineSolution, TranspositionSolution, BeaufortSolution,
                                    AutokeySolution, PlayfairSolution, AdfgxSolution>;

// What solve found: the key of one kind of cipher, the decrypted letters and their score.
struct SolveResult {
    CipherKind Cipher = CipherKind::Caesar;
    Number Letters = 0;                  // cleaned letters of the input
    double Score = 0;                    // base-10 log-probability of the plaintext's quadgrams
    std::string Reference;               // name of the letter reference
    std::optional<SolverFindings> Found; // none without letters
    bool PeriodGiven = false;            // vigenere, beaufort, autokey: --period
    bool ColumnsGiven = false;           // transposition: --columns
    std::uint64_t Seed = 0;              // of the searches
};

// The key that was found, as encrypt and decrypt take it.
CipherKey FoundKey(const SolverFindings& found);

} // namespace letterstat::cli
