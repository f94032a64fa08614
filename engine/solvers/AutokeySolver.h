#pragma once

#include "engine/analysis/AnalysisState.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace letterstat {

class QuadgramTable;
struct ReferenceTable;

// The longest keyword (primer) tried or given.
inline constexpr int MaxAutokeyLength = 12;

// Fewest letters of the scored part that every chain must hold for a keyword length to be tried.
inline constexpr std::size_t MinChainLetters = 4;

// What each keyword letter costs in the mean quadgram value of the scored part: every keyword
// letter is chosen freely, so a longer keyword fits the opening of a short text better by chance.
inline constexpr double AutokeyLetterCost = 0.05;

// Most letters of the texts on which the keyword lengths are compared.
inline constexpr std::size_t AutokeyChoiceLetters = 2000;

// Most letters of the texts on which the chosen keyword is refined.
inline constexpr std::size_t AutokeyRefinementLetters = 10000;

// An autokey keyword found from the statistics, and the figures it rests on.
struct AutokeySolution {
    int Length = 1;
    Text Key = "A"; // the keyword, one capital per chain, A = 0
    // Mean quadgram value of the scored part deciphered under each length's refined keyword,
    // length m at m - 1; none for a length not tried.
    std::array<std::optional<double>, MaxAutokeyLength> Lengths;
    bool Refined = false; // the quadgram score changed a letter of the chains' chi-squared start
};

// Sets each keyword letter in turn to the one of the 26 that gives the texts' plaintext the
// highest quadgram score, while that raises it (the current letter kept among equal highest,
// else the first of them); whether a letter changed. Each text is enciphered on its own from its
// first letter; its capitals are scored, other bytes skipped. The key holds capitals only.
bool RefineAutokeyKey(Text& key, std::span<const Text> texts, const QuadgramTable& quadgrams);

// Breaks an autokey cipher (c = p + s, the key stream s the keyword, then the plaintext) of the
// cleaned texts, each enciphered on its own from its first letter. Keyword letter j fixes the
// chain of plain letters j, j + m, j + 2m, ... (each the cipher letter less the one before), so
// for each length m from 1 to MaxAutokeyLength whose chains all hold MinChainLetters letters of
// the first AutokeyChoiceLetters letters, every chain starts at the keyword letter whose
// plaintext comes closest to the reference (chi-squared), and the keyword is refined by
// RefineAutokeyKey on those letters; the length whose keyword gives the highest mean quadgram
// value, less AutokeyLetterCost for each keyword letter, wins (ties: the shorter). Its keyword is
// then refined on the first AutokeyRefinementLetters letters. A given length (clamped to 1 to
// MaxAutokeyLength) is taken as it is; with fewer than four letters the chains' start stands,
// of length 1 unless one is given.
AutokeySolution SolveAutokey(std::span<const Text> texts, const ReferenceTable& reference,
                             const QuadgramTable& quadgrams, std::optional<int> length);

} // namespace letterstat
