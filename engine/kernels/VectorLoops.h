#pragma once

// The loops that are written once, in GCC's vector extensions: each level's kernel file compiles
// them for its own processor, so that the same source becomes SSE2, AVX2 or AVX-512 code.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#define LETTERSTAT_LOOP inline __attribute__((always_inline))

namespace letterstat::vector_loops {

inline constexpr int Letters = 26;

// A byte b is a capital when b - 'A', without sign, is below 26; the vectors of that test are
// or-ed together, so that a whole text takes one branch per vector.
LETTERSTAT_LOOP bool AllCapitals(const unsigned char* bytes, std::size_t n) {
    using WideVector = unsigned char __attribute__((vector_size(64)));
    constexpr std::size_t VectorBytes = sizeof(WideVector);
    std::size_t i = 0;
    WideVector outside{};
    for (; i + VectorBytes <= n; i += VectorBytes) {
        WideVector v;
        std::memcpy(&v, bytes + i, VectorBytes);
        outside |= reinterpret_cast<WideVector>(static_cast<WideVector>(v - 'A') > 25);
    }
    unsigned char any = 0;
    for (std::size_t k = 0; k < VectorBytes; ++k) {
        any |= outside[k];
    }
    for (; i < n; ++i) {
        any |= static_cast<unsigned char>(bytes[i] - 'A') >= Letters ? 1 : 0;
    }
    return any == 0;
}

// Adds the capitals of the bytes to the 26 counters. Each letter is compared with whole vectors
// of bytes, so the time does not depend on how the letters are distributed.
LETTERSTAT_LOOP void AddCapitals(const unsigned char* bytes, std::size_t n, std::uint64_t* counts) {
    using ByteVector = unsigned char __attribute__((vector_size(32)));
    constexpr std::size_t VectorBytes = sizeof(ByteVector);
    constexpr std::size_t MaxRounds = 255; // an 8-bit tally holds 255 matches
    constexpr int LettersPerPass = 13;     // tallies that stay in vector registers
    std::size_t done = 0;
    while (n - done >= VectorBytes) {
        const std::size_t rounds = std::min((n - done) / VectorBytes, MaxRounds);
        for (int first = 0; first < Letters; first += LettersPerPass) {
            ByteVector tally[LettersPerPass] = {};
            for (std::size_t r = 0; r < rounds; ++r) {
                ByteVector v;
                std::memcpy(&v, bytes + done + r * VectorBytes, VectorBytes);
#pragma GCC unroll 13
                for (int k = 0; k < LettersPerPass; ++k) {
                    tally[k] -= reinterpret_cast<ByteVector>(
                        v == static_cast<unsigned char>('A' + first + k));
                }
            }
            for (int k = 0; k < LettersPerPass; ++k) {
                for (std::size_t b = 0; b < VectorBytes; ++b) {
                    counts[first + k] += tally[k][b];
                }
            }
        }
        done += rounds * VectorBytes;
    }
    for (; done < n; ++done) {
        const unsigned letter = bytes[done] - 'A';
        if (letter < Letters) {
            ++counts[letter];
        }
    }
}

// Moves n capitals back by the shifts beside them, a vector at a time.
LETTERSTAT_LOOP void ShiftBack(unsigned char* bytes, const unsigned char* shifts, std::size_t n) {
    using ByteVector = unsigned char __attribute__((vector_size(32)));
    constexpr std::size_t VectorBytes = sizeof(ByteVector);
    std::size_t i = 0;
    for (; i + VectorBytes <= n; i += VectorBytes) {
        ByteVector v;
        ByteVector by;
        std::memcpy(&v, bytes + i, VectorBytes);
        std::memcpy(&by, shifts + i, VectorBytes);
        v -= by;
        v += reinterpret_cast<ByteVector>(v < 'A') & Letters;
        std::memcpy(bytes + i, &v, VectorBytes);
    }
    for (; i < n; ++i) {
        const auto shifted = static_cast<unsigned char>(bytes[i] - shifts[i]);
        bytes[i] = static_cast<unsigned char>(shifted < 'A' ? shifted + Letters : shifted);
    }
}

// The quadgrams that QuadgramIndexes makes at a time.
inline constexpr std::size_t QuadgramBatch = 64;

// The indexes of the QuadgramBatch quadgrams from c on, which need QuadgramBatch + 3 capitals: as
// pairs of letter pairs, in loops of fixed length that become vector code.
LETTERSTAT_LOOP void QuadgramIndexes(const unsigned char* c, std::uint32_t* indexes) {
    constexpr std::uint32_t PairBias = 'A' * 27;
    std::uint32_t pairs[QuadgramBatch + 2];
    for (std::size_t j = 0; j < QuadgramBatch + 2; ++j) {
        pairs[j] = c[j] * 26u + c[j + 1] - PairBias;
    }
    for (std::size_t j = 0; j < QuadgramBatch; ++j) {
        indexes[j] = pairs[j] * 676u + pairs[j + 2];
    }
}

// The longest shift whose coincidences ShiftCoincidences counts.
inline constexpr std::size_t MaxShift = 40;

// Adds to counts[s - 1], for s from 1 to MaxShift, how many of the n bytes from b on equal the byte
// s before them; the MaxShift bytes before b must be readable. Each shift is compared a whole
// vector at a time into 8-bit tallies, a group of shifts a pass, so that the tallies stay in
// registers. ByteVector: of 16, 32 or 64 bytes, as wide as the level's registers.
using ByteVector16 = unsigned char __attribute__((vector_size(16)));
using ByteVector32 = unsigned char __attribute__((vector_size(32)));
using ByteVector64 = unsigned char __attribute__((vector_size(64)));
template <class ByteVector>
LETTERSTAT_LOOP void ShiftCoincidences(const unsigned char* b, std::size_t n,
                                       std::uint64_t* counts) {
    constexpr std::size_t VectorBytes = sizeof(ByteVector);
    constexpr std::size_t MaxRounds = 255; // an 8-bit tally holds 255 matches
    constexpr std::size_t ShiftsPerPass = 8;
    std::size_t done = 0;
    while (n - done >= VectorBytes) {
        const std::size_t rounds = std::min((n - done) / VectorBytes, MaxRounds);
        for (std::size_t first = 1; first <= MaxShift; first += ShiftsPerPass) {
            ByteVector tally[ShiftsPerPass] = {};
            for (std::size_t r = 0; r < rounds; ++r) {
                const unsigned char* const at = b + done + r * VectorBytes;
                ByteVector v;
                std::memcpy(&v, at, VectorBytes);
#pragma GCC unroll 8
                for (std::size_t k = 0; k < ShiftsPerPass; ++k) {
                    ByteVector before;
                    std::memcpy(&before, at - first - k, VectorBytes);
                    tally[k] -= reinterpret_cast<ByteVector>(v == before);
                }
            }
            for (std::size_t k = 0; k < ShiftsPerPass; ++k) {
                std::uint64_t sum = 0;
                for (std::size_t i = 0; i < VectorBytes; ++i) {
                    sum += tally[k][i];
                }
                counts[first + k - 1] += sum;
            }
        }
        done += rounds * VectorBytes;
    }
    for (; done < n; ++done) {
        for (std::size_t s = 1; s <= MaxShift; ++s) {
            counts[s - 1] += b[done] == b[done - s] ? 1 : 0;
        }
    }
}

} // namespace letterstat::vector_loops

#undef LETTERSTAT_LOOP
