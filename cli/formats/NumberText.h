#pragma once

#include <optional>
#include <string>

namespace letterstat::cli {

// The value in fixed-point notation with the given number of decimals and decimal separator.
std::string DecimalText(double value, int decimals, char separator);

// The value with the given decimals, or "kein Wert" where a figure has none (or is not finite).
std::string FigureText(std::optional<double> value, int decimals, char separator);

// The shortest decimal form that reads back as the same double, with a full stop: the form of a
// number in JSON and CSV.
std::string ShortestText(double value);

// 100 · count / total; 0 for a total of 0.
double PercentOf(unsigned long long count, unsigned long long total);

} // namespace letterstat::cli
