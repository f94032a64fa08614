#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/ciphers/SubstitutionKey.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace letterstat {

class QuadgramTable;
class WordTable;

// The clock that the time budget is read on: once at the start of the search, and then before
// each pass of a climb and each restart.
using SearchClock = std::function<std::chrono::steady_clock::time_point()>;

// How long and from where the search for a substitution key runs.
struct SubstitutionSettings {
    std::uint64_t Seed = 1;         // the same seed gives the same search
    double Seconds = 2.0;           // time budget of the whole search
    unsigned StableRestarts = 200;  // climbs in a row without a better key that end the search
    unsigned ConfirmingClimbs = 10; // climbs ending on the best score that end the search
    unsigned PolishedTops = 20;     // the best tops of distinct scores climbed on with words
    unsigned KickedTops = 3;        // the best polished keys that kicked climbs start from
    unsigned StableKicks = 50;      // kicks in a row without a better key that end those climbs
    SearchClock Now = [] { return std::chrono::steady_clock::now(); }; // tests put in their own
};

// The key found, the quadgram score of its plaintext and how the search ended.
struct SubstitutionSolution {
    SubstitutionKey Key = IdentityKey();
    double Score = 0;
    Number Restarts = 0;    // hill climbs run from random keys
    Number Kicks = 0;       // climbs run from kicked keys
    bool OutOfTime = false; // ended by the time budget rather than by stable restarts
};

// Breaks a simple substitution of the capitals of the text (other bytes are skipped) by hill
// climbing on quadgram log-probabilities from random keys. The climbs are independent, so a false
// top that is as easy to reach as the true one rarely gets confirmed first. The best tops are then
// polished: climbed on further by the quadgram score plus the weighted word score of the
// plaintext (in a short text a wrong key often scores above the right one by quadgrams, seldom
// once words count too). Unless the climbs confirmed their best top and words keep it, the best
// polished keys are each kicked by a few random swaps and polished again, over and over, keeping
// what scores higher: the right key of a short text often lies beyond the reach of one climb from
// the tops of quadgrams. The best by the combined score is the key. Fewer than four letters give
// the identity key.
SubstitutionSolution SolveSubstitution(std::string_view text, const QuadgramTable& table,
                                       const WordTable& words,
                                       const SubstitutionSettings& settings);

// The score by which the search chooses its key, of a plaintext: its quadgram score plus the word
// score of its first letters. A search that missed the true key with one scoring below it was cut
// short by its climbs; with one scoring above it, by the models.
double SubstitutionFitness(std::string_view plain, const QuadgramTable& table,
                           const WordTable& words);

} // namespace letterstat
