#pragma once

#include "engine/analysis/AnalysisState.h"
#include "engine/statistics/ReferenceTable.h"

#include <optional>
#include <span>
#include <string_view>

namespace letterstat {

class QuadgramTable;

// The kinds of text that identify tells apart.
enum class TextKind {
    Plaintext,
    Transposition,
    Monoalphabetic,
    Periodic,
    Playfair,
    Adfgx,
    Autokey,
    Random,
};

// The name of the kind in JSON: plaintext, transposition, monoalphabetic, periodic, playfair,
// adfgx, autokey, random.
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
    Number OtherThanAdfgx = 0; // letters other than A, D, F, G and X
    Number EqualPairs = 0;     // pairs of two equal letters, pairs counted from each text's start
    Number DistinctLetters = 0;
    Number LettersJ = 0;
    bool EvenTexts = true; // whether every text has an even number of letters
    // The quadgram score per quadgram of the best autokey plaintext, and its keyword's length;
    // judged only where no other rule holds.
    std::optional<double> AutokeyQuadgramPerLetter;
    std::optional<int> AutokeyLength;
};

// The judgement: the kind, the period of a periodic cipher, and the figures.
struct CipherIdentity {
    TextKind Kind = TextKind::Random;
    std::optional<int> Period;
    CipherFigures Figures;
};

// The thresholds of the rules, taken in this order:
// 0. at least AdfgxLetters letters, all of them A, D, F, G or X: ADFGX;
// 1. quadgram score per quadgram at least PlaintextQuadgrams: plaintext;
// 1a. at least PlayfairLetters letters, an even number in every text, no pair of equal letters,
//    no J and at most 25 distinct letters: Playfair;
// 2. a rise of at least PeriodicRise at the period of the greatest rise, from 2 to 20 with at
//    least ColumnLetters letters in each column: periodic, with that period;
// 3. coincidence at least MonoalphabeticIoc: a transposition if the chi-squared per letter is at
//    most GermanChiSquarePerLetter (the letters keep their German shares), else monoalphabetic;
// 4. the best autokey plaintext of a keyword of 1 to 12 letters at least AutokeyQuadgrams per
//    quadgram: autokey;
// 5. otherwise random.
inline constexpr double PlaintextQuadgrams = -5.4;
inline constexpr double PeriodicRise = 5.0;
inline constexpr Number ColumnLetters = 20;
inline constexpr double MonoalphabeticIoc = 0.052;
inline constexpr double GermanChiSquarePerLetter = 1.0;
inline constexpr Number AdfgxLetters = 20;
inline constexpr Number PlayfairLetters = 40;
inline constexpr double AutokeyQuadgrams = -6.0;

// Judges the cleaned letters of the texts (capitals A to Z), each enciphered on its own: the
// columns start again with each text and no quadgram spans two.
CipherIdentity IdentifyCipher(std::span<const Text> texts, const QuadgramTable& quadgrams,
                              const ReferenceTable& reference);

} // namespace letterstat
