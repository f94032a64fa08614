#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"
#include "engine/solvers/SubstitutionSolver.h"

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
// simple substitution of German, so their 25 counts are as uneven as German letters. Every number
// of columns from 2 to 12 that leaves two rows is scored by the counts' log-likelihood under the
// German letter shares matched by rank: every order tried up to ExhaustiveColumns, hill climbs
// above (from random orders and from the best one shaken), and numbers of columns compared by
// that score plus the log-probability of one order among n!. Some orders read the same pairs in
// another order: with an even number of columns the pairs of columns in any order, with an odd
// number the columns turned round, the text then moved by some letters. Of these the one whose
// symbols repeat their bigrams and trigrams most is solved as a substitution of the letters A to
// Y (the square, by the substitution solver), then the one that reads best under that square by
// the chain of quadgram followers and the words wins, solved anew if it is another text. The best
// Contenders numbers of columns within ContenderMargin are solved so, the best plaintext by chain
// and words giving the key.
AdfgxSolution SolveAdfgx(std::string_view ciphertext, const QuadgramTable& table,
                         const WordTable& words, const AdfgxSettings& settings);

} // namespace letterstat
