#include "cli/formats/NumberText.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

namespace {

// Significant digits and the power of ten of the first of them.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Whether digits · 10^(exponent - digits + 1) reads back as value.
bool ReadsBackAs(std::uint64_t digits, int count, int exponent, double value) {
    std::array<char, 48> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%llue%d", static_cast<unsigned long long>(digits),
                  exponent - count + 1);
    return std::strtod(buffer.data(), nullptr) == value;
}

// The fewest digits that read back as the finite, non-zero, positive value, and of those the
// closest: the correctly rounded ones, or next to them where a power of two has a narrower
// interval below than above.
DecimalDigits ShortestDigits(double value) {
    for (int count = 1;; ++count) {
        std::array<char, 48> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%.*e", count - 1, value);
        const std::string text = buffer.data();
        const auto e = text.find('e');
        std::string digits = text.substr(0, 1) + (count > 1 ? text.substr(2, e - 2) : "");
        const int exponent = std::atoi(text.c_str() + e + 1);
        const std::uint64_t rounded = std::strtoull(digits.c_str(), nullptr, 10);
        if (count == 17 || ReadsBackAs(rounded, count, exponent, value)) {
            return {digits, exponent};
        }
        for (const std::uint64_t near : {rounded - 1, rounded + 1}) {
            const std::string nearDigits = std::to_string(near);
            if (nearDigits.size() == digits.size() && ReadsBackAs(near, count, exponent, value)) {
                return {nearDigits, exponent};
            }
        }
    }
}

} // namespace

std::string ShortestText(double value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return sign + "inf";
    }
    if (value == 0) {
        return sign + "0";
    }
    const auto [digits, exponent] = ShortestDigits(std::fabs(value));
    const int count = static_cast<int>(digits.size());

    std::array<char, 16> power{};
    std::snprintf(power.data(), power.size(), "e%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    const std::string scientific =
        digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + power.data();

    // The fixed form writes a whole number in all its digits, as the exact value.
    std::string fixed;
    if (exponent >= count - 1) {
        std::array<char, 400> whole{};
        std::snprintf(whole.data(), whole.size(), "%.0f", std::fabs(value));
        fixed = whole.data();
    } else if (exponent >= 0) {
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    } else {
        fixed = "0." + std::string(-exponent - 1, '0') + digits;
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

double PercentOf(unsigned long long count, unsigned long long total) {
    if (total == 0) {
        return 0.0;
    }
    return 100.0 * static_cast<double>(count) / static_cast<double>(total);
}

} // namespace letterstat::cli
