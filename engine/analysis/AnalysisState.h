#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace letterstat {

// A Windows-1252 byte string. The operations count its positions from 1.
using Text = std::string;

// Lengths, positions and counters. Wide, so every operation is exact at every length and no
// counter ever wraps.
using Number = std::uint64_t;

// Number of letters A to Z; letter index i (1 to 26) is the character 64 + i.
inline constexpr int LetterCount = 26;

// The variables that the commands share. The window holds one for the whole run; a command-line
// run or a test makes its own.
struct AnalysisState {
    Text WorkText;         // working copy of the text that the running command processes
    Number CharTotal = 0;  // characters in the input text: the base of the percentages
    Text CleanedText;      // the text as the last clean command with a non-empty input left it
    Number TextLength = 0; // length of the text under work
    std::array<Number, LetterCount> LetterCounts{}; // entry i - 1 counts the letter of index i
    Number ScanPos = 0;                             // 1-based position of the loop that is running
    Number LetterPos = 0; // letter index of the inner scan of the letter ranking
};

// Sets all 26 letter counters to 0 and changes nothing else.
void ClearLetterCounts(AnalysisState& state);

} // namespace letterstat
