#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/statistics/ReferenceTable.h"

#include <optional>
#include <span>
#include <string_view>

namespace letterstat {

class QuadgramTable;

// The kinds of text that identify tells apart.
enum class TextKind { Plaintext, Transposition, Monoalphabetic, Periodic, Random };

// The name of the kind in JSON: plaintext, transposition, monoalphabetic, periodic, random.
std::string_view TextKindName(TextKind kind);

// The figures the kind is judged by; empty where the text is too short for one.
struct CipherFigures {
    Number Letters = 0;
    std::optional<double> Ioc;
    std::optional<double> ChiSquarePerLetter; // against the reference, divided by the letters
    std::optional<double> QuadgramPerLetter;  // the quadgram score divided by the quadgrams
    std::optional<int> Period;                // of the greatest rise, 2 to 20
    std::optional<double> PeriodIoc;          // its mean column coincidence
    // How far the coincident pairs within its columns exceed those that the coincidence of the
    // whole text expects, in standard deviations: (C − ioc·P) / sqrt(ioc·(1 − ioc)·P) with C the
    // coincident and P all pairs of letters in the same column.
    std::optional<double> PeriodRise;
};

// The judgement: the kind, the period of a periodic cipher, and the figures.
struct CipherIdentity {
    TextKind Kind = TextKind::Random;
    std::optional<int> Period;
    CipherFigures Figures;
};

// The thresholds of the rules, taken in this order:
// 1. quadgram score per quadgram at least PlaintextQuadgrams: plaintext;
// 2. a rise of at least PeriodicRise at the period of the greatest rise, from 2 to 20 with at
//    least ColumnLetters letters in each column: periodic, with that period;
// 3. coincidence at least MonoalphabeticIoc: a transposition if the chi-squared per letter is at
//    most GermanChiSquarePerLetter (the letters keep their German shares), else monoalphabetic;
// 4. otherwise random.
inline constexpr double PlaintextQuadgrams = -5.4;
inline constexpr double PeriodicRise = 5.0;
inline constexpr Number ColumnLetters = 20;
inline constexpr double MonoalphabeticIoc = 0.052;
inline constexpr double GermanChiSquarePerLetter = 1.0;

// Judges the cleaned letters of the texts (capitals A to Z), each enciphered on its own: the
// columns start again with each text and no quadgram spans two.
CipherIdentity IdentifyCipher(std::span<const Text> texts, const QuadgramTable& quadgrams,
                              const ReferenceTable& reference);

} // namespace letterstat
