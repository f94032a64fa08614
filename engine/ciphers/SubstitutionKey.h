#pragma once

#include "engine/analysis/AnalysisState.h"

#include <array>
#include <string_view>

namespace letterstat {

// A simple substitution key: entry i is the plain letter of the cipher letter 'A' + i.
using SubstitutionKey = std::array<char, LetterCount>;

// The key that leaves every letter as it is.
SubstitutionKey IdentityKey();

// Whether the key maps the capitals A to Z one to one onto themselves.
bool IsPermutation(const SubstitutionKey& key);

// The key that undoes the given one: plain letter -> cipher letter.
SubstitutionKey InvertKey(const SubstitutionKey& key);

// The text with each capital replaced by its plain letter under the key; other bytes stay.
Text ApplySubstitution(const SubstitutionKey& key, std::string_view text);

} // namespace letterstat
