#pragma once

#include "tests/support/RandomTexts.h"

#include <string_view>
#include <vector>

namespace letterstat::testing {

// A text cut at random places into pieces, empty ones among them, as a streaming reader hands it
// over.
inline std::vector<std::string_view> CutIntoPieces(std::string_view text, RandomTexts& random) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t length = static_cast<std::size_t>(random.Below(text.size() + 1));
        pieces.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace letterstat::testing
