#pragma once

#include "tests/support/RandomTexts.h"

#include <string_view>
#include <vector>

namespace letterstat::testing {

using Cutting = std::vector<std::string_view>;

// Ways to cut a text into pieces: at every single place (so every awkward place is a cut once:
// between the two bytes of a bigram, at every position modulo 5, at the third-last byte), byte by
// byte, and at a few random sets of places, empty pieces included.
inline std::vector<Cutting> CuttingsOf(std::string_view text, RandomTexts& random) {
    std::vector<Cutting> cuttings;
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        cuttings.push_back({text.substr(0, cut), text.substr(cut)});
    }
    Cutting bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes.push_back(text.substr(i, 1));
    }
    cuttings.push_back(bytes);
    for (int round = 0; round < 4; ++round) {
        Cutting pieces;
        for (std::size_t done = 0; done < text.size();) {
            const std::size_t length = random.Below(std::min<std::size_t>(text.size(), 40) + 1);
            pieces.push_back(text.substr(done, length));
            done += length;
        }
        cuttings.push_back(pieces);
    }
    return cuttings;
}

} // namespace letterstat::testing
