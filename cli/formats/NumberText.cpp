#include "cli/formats/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace letterstat::cli {

std::string DecimalText(double value, int decimals, char separator) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    std::string text = buffer.data();
    // Neither "-0,00" nor the separator of the C library's locale.
    if (text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, text.front() == '-' ? 1 : 0);
    }
    if (const auto point = text.find_first_of(".,"); point != std::string::npos) {
        text[point] = separator;
    }
    return text;
}

std::string FigureText(std::optional<double> value, int decimals, char separator) {
    if (!value || !std::isfinite(*value)) {
        return "kein Wert";
    }
    return DecimalText(*value, decimals, separator);
}

std::string ShortestText(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

double PercentOf(unsigned long long count, unsigned long long total) {
    if (total == 0) {
        return 0.0;
    }
    return 100.0 * static_cast<double>(count) / static_cast<double>(total);
}

} // namespace letterstat::cli
