#pragma once

#include "engine/analysis/AnalysisState.h"

#include <array>
#include <optional>
#include <string>

namespace letterstat {

// The expected letter shares of a language: fractions for A to Z that sum to 1.
struct ReferenceTable {
    std::string Name;
    std::array<double, LetterCount> Shares{};
};

// The built-in table "de": the letter shares of the German corpus that GermanCorpusCounts holds.
const ReferenceTable& GermanReference();

// The letter counts of the cleaned German corpus behind GermanReference.
const std::array<Number, LetterCount>& GermanCorpusCounts();

// The shares of the letters of a corpus; no value for a corpus without letters.
std::optional<std::array<double, LetterCount>>
SharesOfCounts(const std::array<Number, LetterCount>& counts);

// Largest distance of the sum of the shares from 1 that a table may have.
inline constexpr double ShareSumTolerance = 1e-6;

// Why shares read from a table cannot serve as a reference (a German message), or nothing when
// they can: every letter must have a finite share of at least 0, and the shares must sum to 1.
// A letter without an entry is an empty optional.
std::optional<std::string>
ReferenceSharesError(const std::array<std::optional<double>, LetterCount>& shares);

// The same check for a complete table.
std::optional<std::string> ReferenceTableError(const ReferenceTable& table);

} // namespace letterstat
