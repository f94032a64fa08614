/*
 * Lists the candidate steps for a search over column orders: swaps first, then block moves; fewer
 * than two columns give an empty list.
 */
#include "engine/solvers/ColumnMoves.h"

namespace letterstat {

std::vector<ColumnMove> ColumnMovesOf(int n) {
    std::vector<ColumnMove> moves;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            moves.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j), 0});
        }
    }
    // Stops at n - 1, since a run of all n columns has nowhere else to go.
    for (int length = 1; length < n; ++length) {
        // With n = 5 and length 2, starts run from 0 to 3.
        for (int i = 0; i + length <= n; ++i) {
            for (int j = 0; j + length <= n; ++j) {
                // Moving a single column by one place is a swap already.
                if (j != i && !(length == 1 && (j == i + 1 || j + 1 == i))) {
                    moves.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j),
                                     static_cast<std::uint8_t>(length)});
                }
            }
        }
    }
    return moves;
}

} // namespace letterstat
