#pragma once

#include "engine/analysis/AnalysisState.h"

#include <array>
#include <string_view>

namespace letterstat {

// An affine key: the letter x (A = 0) is enciphered as (A * x + B) mod 26.
struct AffineKey {
    int A = 1; // one of the twelve numbers prime to 26
    int B = 0; // from 0 to 25
    bool operator==(const AffineKey&) const = default;
};

// The twelve factors that have an inverse modulo 26, ascending.
inline constexpr std::array<int, 12> AffineFactors{1, 3, 5, 7, 9, 11, 15, 17, 19, 21, 23, 25};

// The plain letter of each cipher letter under the key: entry y is the capital of x.
std::array<char, LetterCount> AffineDecryptionTable(AffineKey key);

// The text with each capital enciphered under the key; other bytes stay.
Text EncipherAffine(AffineKey key, std::string_view text);

// The text with each capital deciphered under the key; other bytes stay.
Text DecipherAffine(AffineKey key, std::string_view text);

} // namespace letterstat
