#pragma once

#include "engine/statistics/LetterStatistics.h"

#include <string>

namespace letterstat::cli {

// The readable figures of stats, in UTF-8, German, one figure a line with its value aligned, then
// the period table, the autocorrelation and the chi-squared distance of every Caesar shift.
std::string RenderStats(const LetterStatistics& statistics, char decimalSeparator);

} // namespace letterstat::cli
