#pragma once

#include "engine/analysis/AnalysisState.h"

#include <array>
#include <cstddef>
#include <cstring>

// The table of the cleaning, which every level's cleaning kernel reads.
namespace letterstat::kernels::cleaning {

// What one input byte turns into: up to six capitals, with the count of them in the last byte,
// so that one entry is read and all eight bytes can be stored at once.
using Replacement = std::array<char, 8>;

inline constexpr std::size_t LengthByte = 7;

constexpr Replacement Word(const char* letters) {
    Replacement r{};
    std::size_t length = 0;
    for (; letters[length] != '\0'; ++length) {
        r[length] = letters[length];
    }
    r[LengthByte] = static_cast<char>(length);
    return r;
}

constexpr std::array<Replacement, 256> MakeReplacements() {
    std::array<Replacement, 256> table{};
    for (char c = 'A'; c <= 'Z'; ++c) {
        const char letter[] = {c, '\0'};
        table[static_cast<unsigned char>(c)] = Word(letter);
        table[static_cast<unsigned char>(c + 0x20)] = Word(letter);
    }
    constexpr std::array<const char*, 10> digits = {"NULL",  "EINS",  "ZWEI",   "DREI", "VIER",
                                                    "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    for (int d = 0; d < 10; ++d) {
        table['0' + d] = Word(digits[d]);
    }
    table[0xC4] = table[0xE4] = Word("AE");
    table[0xD6] = table[0xF6] = Word("OE");
    table[0xDC] = table[0xFC] = Word("UE");
    table[0xDF] = Word("SS");
    return table;
}

inline constexpr std::array<Replacement, 256> Replacements = MakeReplacements();

// Writes what the bytes turn into at dest, which has room for CleanedCapacity(n) bytes, and returns
// the number of bytes written.
inline std::size_t CleanChunk(const unsigned char* bytes, std::size_t n, char* dest) {
    char* const start = dest;
    for (std::size_t i = 0; i < n; ++i) {
        const Replacement& r = Replacements[bytes[i]];
        std::memcpy(dest, r.data(), r.size());
        dest += r[LengthByte];
    }
    return static_cast<std::size_t>(dest - start);
}

} // namespace letterstat::kernels::cleaning
