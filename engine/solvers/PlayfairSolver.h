#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/CipherKey.h"
#include "engine/ciphers/SubstitutionSolver.h"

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
    unsigned MostRuns = 25;      // walks that end the search in any case
    unsigned PolishedTops = 8;   // the best tops of distinct scores climbed on with words
    SearchClock Now = [] { return std::chrono::steady_clock::now(); }; // tests put in their own
};

// The square found, the quadgram score of its plaintext and how the search ended.
struct PlayfairSolution {
    PlayfairKey Key;
    double Score = 0;
    Number Restarts = 0;    // annealing runs made
    bool OutOfTime = false; // ended by the time budget rather than by its own rule
};

// Breaks Playfair: the square whose plaintext has the highest quadgram score, sought by simulated
// annealing from random squares.
PlayfairSolution SolvePlayfair(std::string_view ciphertext, const QuadgramTable& table,
                               const WordTable& words, const PlayfairSettings& settings);

} // namespace letterstat
