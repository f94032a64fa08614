#pragma once

#include "cli/options/Options.h"
#include "engine/analysis/LetterFrequency.h"

#include <string>

namespace letterstat::cli {

// Width of the longest bar, in columns.
inline constexpr int BarColumns = 40;

// The readable result of a frequency run: the character total, one row per letter (count, share
// text, bar) and the ranking, in the output encoding.
std::string RenderFrequencyTable(const FrequencyResult& result, Number charTotal,
                                 Encoding encoding);

// A bar for count, scaled so that the largest count fills BarColumns: block characters in eighths
// of a column for UTF-8, whole columns of "#" for Windows-1252.
std::string RenderBar(Number count, Number largest, Encoding encoding);

} // namespace letterstat::cli
