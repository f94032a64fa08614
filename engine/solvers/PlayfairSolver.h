#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"
#include "engine/solvers/SubstitutionSolver.h"

#include <cstdint>
#include <string_view>

namespace letterstat {

class QuadgramTable;
class WordTable;

// How long and from where the search for a Playfair square runs.
struct PlayfairSettings {
    std::uint64_t Seed = 1;      // the same seed gives the same search
    double Seconds = 5.0;        // time budget of the whole search
    unsigned Steps = 200000;     // squares tried in one walk
    double Temperature = 0.05;   // of the walks, per letter, in base-10 log-probability
    unsigned ConfirmingRuns = 3; // walks ending on the best score that end the search
    unsigned MostRuns = 100;     // walks that end the search in any case
    unsigned PolishedTops = 8;   // the best tops of distinct scores climbed on with words
    SearchClock Now = [] { return std::chrono::steady_clock::now(); }; // tests put in their own
};

// The square found, the quadgram score of its plaintext and how the search ended.
struct PlayfairSolution {
    PlayfairKey Key;
    double Score = 0;
    Number Restarts = 0;    // walks made
    bool OutOfTime = false; // ended by the time budget rather than by its own rule
};

// Breaks Playfair from the pairs of capitals of the ciphertext (other bytes are skipped, J is
// read as I, an odd last letter is left out). Walks of Metropolis steps at a fixed temperature,
// each from a random square, swap two letters, two rows or two columns, transpose the square or
// reverse its rows or columns, scored by the quadgrams of the plaintext without what looks like
// fillers (an X between equal letters, a Q between two X, the last pair's filler); each walk ends
// on the best square it met, climbed to its top. The search ends when ConfirmingRuns walks have
// ended on the best score, after MostRuns walks or when the time is up. The best tops of distinct
// scores are then climbed on by the quadgram score plus the word score, and the best by that sum
// is the square, shifted round to the one of its 25 equals that ends in alphabetical order.
// Fewer than four letters give the square of the alphabet.
PlayfairSolution SolvePlayfair(std::string_view ciphertext, const QuadgramTable& table,
                               const WordTable& words, const PlayfairSettings& settings);

} // namespace letterstat
