/*
 * Formats a large list of doubles with ShortestText and with std::to_chars and demands the same
 * characters from both. The list is gathered first, then extended by values adjacent to those in
 * it, and only then compared. The random generator has a fixed seed, so its bit patterns are the
 * same in each run.
 */
#include "cli/formats/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace letterstat::cli {
namespace {

// to_chars writes no terminating zero, so the length comes from result.ptr. The shortest form
// takes at most 24 characters, as in -2.2250738585072014e-308, so the buffer suffices.
std::string LibraryShortest(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The portable formatter writes what std::to_chars writes, over every kind of double: random bit
// patterns, the shares and percentages that the writers print, whole numbers, powers of two (whose
// interval is narrower below) and ten, and the neighbours of each.
TEST(NumberTextTest, ShortestTextIsTheShortestRoundTripOfTheLibrary) {
    std::mt19937_64 random(17);
    std::vector<double> values{0.0,
                               -0.0,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               9007199254740993.0,
                               1e22,
                               1e21,
                               1e-5,
                               0.0001};
    for (int i = 0; i < 30'000; ++i) {
        values.push_back(std::bit_cast<double>(random()));
    }
    for (int i = 0; i < 15'000; ++i) {
        // The total is at least 1, so neither division is by zero and log2 stays finite; the count
        // is at most the total.
        const auto total = random() % 3'000'000 + 1;
        const auto count = random() % (total + 1);
        values.push_back(100.0 * static_cast<double>(count) / static_cast<double>(total));
        values.push_back(static_cast<double>(count) / static_cast<double>(total));
        values.push_back(std::log2(static_cast<double>(total)));
        values.push_back(static_cast<double>(random() >> (random() % 64)));
    }
    for (int power = -1074; power <= 1023; ++power) {
        values.push_back(std::ldexp(1.0, power));
    }
    for (int power = -320; power <= 308; ++power) {
        values.push_back(std::pow(10.0, power));
    }
    // The size is taken before the loop, as the loop appends to the same vector and would
    // otherwise never end.
    const std::size_t plain = values.size();
    for (std::size_t i = 0; i < plain; ++i) {
        values.push_back(std::nextafter(values[i], 0.0));
        values.push_back(std::nextafter(values[i], std::numeric_limits<double>::infinity()));
    }
    int wrong = 0;
    for (const double value : values) {
        const std::string expected = LibraryShortest(value);
        // The counter goes up only on a mismatch; the first ten are printed, the rest only
        // counted.
        if (ShortestText(value) != expected && ++wrong <= 10) {
            ADD_FAILURE() << std::hexfloat << value << ": " << ShortestText(value) << " statt "
                          << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace letterstat::cli
