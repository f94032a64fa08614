#pragma once

#include "engine/analysis/AnalysisState.h"

#include <string_view>

namespace letterstat {

// Whether every byte is one of the capitals A to Z.
bool AllCapitals(std::string_view text);

// The capitals A to Z of the text, in order.
inline Text CapitalsOf(std::string_view text) {
    Text capitals;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            capitals.push_back(c);
        }
    }
    return capitals;
}

} // namespace letterstat
