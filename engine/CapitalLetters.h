#pragma once

#include "AnalysisState.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace letterstat {

// Whether every byte is one of the capitals A to Z. Eight bytes at a time: in a byte b below 0x80,
// b + 0x3F has its top bit set from b = 'A' on and b + 0x25 from b = 'Z' + 1 on, and neither sum
// carries into the next byte.
inline bool AllCapitals(std::string_view text) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Tops = 0x8080808080808080;
    std::size_t i = 0;
    std::uint64_t outside = 0;
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t x = 0;
        std::memcpy(&x, text.data() + i, sizeof x);
        const std::uint64_t fromA = (x & ~Tops) + Ones * 0x3F;
        const std::uint64_t pastZ = (x & ~Tops) + Ones * 0x25;
        outside |= (x | ~fromA | pastZ) & Tops;
    }
    for (; i < text.size(); ++i) {
        outside |= static_cast<unsigned char>(text[i] - 'A') >= LetterCount;
    }
    return outside == 0;
}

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
