#pragma once

#include "engine/statistics/LetterStatistics.h"

#include <string>

namespace letterstat::cli {

// The bar chart of the 26 letter shares of the text beside the reference's, as an <svg> element
// (UTF-8, German): title, a percent axis with ticks, the letters under the bars, a legend.
std::string LetterChartSvg(const LetterStatistics& statistics, char decimalSeparator);

// An <svg> element as a file of its own.
std::string SvgDocument(const std::string& svgElement);

} // namespace letterstat::cli
