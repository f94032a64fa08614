#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace letterstat {

// A change of a column order, as the searches of the transpositions climb by it: the swap of the
// columns at I and J (Length 0), or the run of Length columns from I moved so that it starts at J.
struct ColumnMove {
    std::uint8_t I;
    std::uint8_t J;
    std::uint8_t Length;
};

// Every swap and every move of a run of columns in an order of n columns, none twice.
std::vector<ColumnMove> ColumnMovesOf(int n);

// The first n places of the order after the move.
template <std::size_t Size>
std::array<std::uint8_t, Size> AppliedMove(const std::array<std::uint8_t, Size>& order, int n,
                                           const ColumnMove& move) {
    std::array<std::uint8_t, Size> result = order;
    if (move.Length == 0) {
        std::swap(result[move.I], result[move.J]);
        return result;
    }
    // The order without the run, with the run put back in at J.
    std::array<std::uint8_t, Size> rest{};
    std::size_t kept = 0;
    for (int k = 0; k < n; ++k) {
        if (k < move.I || k >= move.I + move.Length) {
            rest[kept++] = order[static_cast<std::size_t>(k)];
        }
    }
    std::size_t next = 0;
    for (int k = 0; k < n; ++k) {
        if (k >= move.J && k < move.J + move.Length) {
            result[static_cast<std::size_t>(k)] =
                order[move.I + static_cast<std::size_t>(k - move.J)];
        } else {
            result[static_cast<std::size_t>(k)] = rest[next++];
        }
    }
    return result;
}

// The base-10 log-probability of one order among all n! orders of n columns: what a number of
// columns is charged for the many orders it can fit a text with.
inline double OrderLogProbability(int n) {
    return -std::lgamma(n + 1.0) / std::log(10.0);
}

} // namespace letterstat
