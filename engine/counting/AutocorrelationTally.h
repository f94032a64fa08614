#pragma once

#include "engine/analysis/AnalysisState.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace letterstat {

// The longest shift of the autocorrelation.
inline constexpr int MaxAutocorrelationShift = 40;

// Entry s - 1: the coincidences at shift s.
using AutocorrelationArray = std::array<Number, MaxAutocorrelationShift>;

// Counts, for every shift s from 1 to MaxAutocorrelationShift, the positions i of cleaned texts
// that arrive in pieces whose letter equals the letter at i + s of the same text. Keeps the last
// letters of the current text, so that pairs across pieces count and pairs across texts do not.
class AutocorrelationTally {
public:
    AutocorrelationTally();

    // Adds the letters of the next piece of the current text.
    void AddLetters(std::string_view letters);

    // Ends the current text: no pair reaches from it into the next.
    void EndText();

    // The coincidences so far, shift 1 first.
    const AutocorrelationArray& Coincidences() const { return Counts; }

private:
    static constexpr std::size_t Carry = MaxAutocorrelationShift;

    void Count(const unsigned char* letters, std::size_t n);

    // The last Carry letters of the current text, a filler that equals no letter where it has
    // fewer; then room for as many letters of the next piece, whose pairs are counted here.
    std::array<unsigned char, 2 * Carry> Window{};
    AutocorrelationArray Counts{};
};

} // namespace letterstat
