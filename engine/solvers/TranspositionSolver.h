#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/solvers/SubstitutionSolver.h"
#include "engine/ciphers/TranspositionKey.h"

#include <cstdint>
#include <optional>
#include <span>

namespace letterstat {

class QuadgramTable;

// The fewest and the most columns tried or given.
inline constexpr int MinTranspositionColumns = 2;
inline constexpr int MaxTranspositionColumns = 20;

// How long and from where the search for a column order runs.
struct TranspositionSettings {
    std::uint64_t Seed = 1;        // the same seed gives the same search
    double Seconds = 2.0;          // time budget of the whole search
    int ExhaustiveColumns = 8;     // up to this many columns every order is tried
    unsigned StableRestarts = 12;  // climbs in a row without a better order that end a count
    unsigned ConfirmingClimbs = 3; // climbs ending on the best score that end a count
    unsigned OpeningRounds = 5;    // rounds of one climb for every count of columns
    unsigned Contenders = 4;       // counts of columns still climbed after them
    SearchClock Now = [] { return std::chrono::steady_clock::now(); }; // tests put in their own
};

// The best number of columns and order found, the quadgram score of its plaintext and how the
// search ended.
struct TranspositionSolution {
    int Columns = 0; // 0 without letters
    TranspositionKey Key;
    double Score = 0;
    Number Restarts = 0;    // hill climbs run, over all numbers of columns
    bool OutOfTime = false; // ended by the time budget
};

// Breaks a columnar transposition of the capitals of the texts (other bytes are skipped), each
// text transposed on its own under the same key. With columns given only that number is tried,
// else every number from 2 to 20 that leaves the longest text at least three rows (2 for texts
// shorter than that). For each number the order whose plaintext has the highest quadgram score
// is sought: up to ExhaustiveColumns by trying every order; above by hill climbs from random
// orders, with swaps of two columns and moves of runs of columns, by turns for each number of
// columns, only the Contenders best numbers going on after the opening rounds. Between numbers
// of columns the score plus the log-probability of the order among all n! orders wins (on a tie
// the fewest columns), so that many columns over few rows, whose many orders can read better
// than the true plaintext, do not win by their number alone. The chosen order is then refined by
// the chain of each quadgram's last letter after its first three, which tells the plaintext from
// itself turned round by a letter; Score stays the plain quadgram score of the order found.
TranspositionSolution SolveTransposition(std::span<const Text> texts, const QuadgramTable& table,
                                         std::optional<int> columns,
                                         const TranspositionSettings& settings);

} // namespace letterstat
