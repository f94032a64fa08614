#pragma once

#include "engine/statistics/LetterStatistics.h"

#include <string>

namespace letterstat::cli {

// The mean column coincidence of the periods 1 to 20 as bars, with the coincidence of the
// reference and of random letters as dashed lines, as an <svg> element (UTF-8, German).
std::string PeriodChartSvg(const LetterStatistics& statistics, char decimalSeparator);

} // namespace letterstat::cli
