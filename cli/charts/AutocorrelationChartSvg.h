#pragma once

#include "engine/statistics/LetterStatistics.h"

#include <string>

namespace letterstat::cli {

// The coincidences of the text with itself shifted by 1 to 40 letters as bars, as an <svg>
// element (UTF-8, German), in the style of the period chart.
std::string AutocorrelationChartSvg(const LetterStatistics& statistics, char decimalSeparator);

} // namespace letterstat::cli
