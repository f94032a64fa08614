#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/SubstitutionSolver.h"

#include <cstdint>
#include <string_view>

namespace letterstat {

class QuadgramTable;
class WordTable;

// The fewest and the most columns of the transposition that the search tries.
inline constexpr int MinAdfgxColumns = 2;
inline constexpr int MaxAdfgxColumns = 12;

// How long and from where the search for an ADFGX key runs.
struct AdfgxSettings {
    std::uint64_t Seed = 1;        // the same seed gives the same search
    double Seconds = 8.0;          // time budget of the whole search
    int ExhaustiveColumns = 8;     // up to this many columns every order is tried
    unsigned StableRestarts = 150; // order climbs in a row without a better order that end a count
    unsigned ConfirmingClimbs = 4; // order climbs ending on the best score that end a count
    unsigned OpeningRounds = 5;    // rounds of one climb for every number of columns climbed
    double ClimbMargin = 10.0;     // how far below the best a number of columns goes on climbing
    unsigned Contenders = 3;       // the numbers of columns still climbed after them, and
                                   // the most whose square is sought
    double ContenderMargin = 3.0;  // how far below the best count score a contender may be
    SearchClock Now = [] { return std::chrono::steady_clock::now(); }; // tests put in their own
};

// The key found, the quadgram score of its plaintext and how the search ended.
struct AdfgxSolution {
    AdfgxKey Key; // an identity square and order without enough letters
    double Score = 0;
    Number Restarts = 0;    // hill climbs run: of column orders and of substitutions
    bool OutOfTime = false; // ended by the time budget
};

// Breaks ADFGX from the letters A, D, F, G and X of the text (other bytes are skipped, an odd
// last letter too). First the column order: under the right one the coordinate pairs are a
// simple substitution of German, so their 25 counts are as uneven as German letters; every number
// of columns from 2 to 12 that leaves two rows is scored by the counts' log-likelihood under the
// German letter shares matched by rank, every order tried up to ExhaustiveColumns and hill-climbed
// above, and numbers of columns compared by that score plus the log-probability of one order among
// n!. With an even number of columns the pairs of columns can be read in any order without
// changing a count, so those arrangements are told apart by the repeated bigrams and trigrams of
// the symbols, then by the quadgrams under the square found. The square is found by the
// substitution solver on the pairs as the letters A to Y.
AdfgxSolution SolveAdfgx(std::string_view ciphertext, const QuadgramTable& table,
                         const WordTable& words, const AdfgxSettings& settings);

} // namespace letterstat
