#pragma once

#include "engine/analysis/AnalysisState.h"

#include <vector>

namespace letterstat::testing {

// A columnar transposition for the tests: the letters written row by row into as many columns as
// the order has (the last row possibly short), then read column by column, order[0] first.
inline Text ReadColumnsInKeyOrder(const Text& plain, const std::vector<int>& order) {
    const std::size_t columns = order.size();
    Text cipher;
    for (const int column : order) {
        for (std::size_t i = static_cast<std::size_t>(column); i < plain.size(); i += columns) {
            cipher += plain[i];
        }
    }
    return cipher;
}

} // namespace letterstat::testing
