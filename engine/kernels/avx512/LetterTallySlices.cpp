// The column tally of whole rounds in bit slices: each letter one bit of a lane, sixteen residues a
// vector, successive rounds added with carry-save adders; the counts equal one increment a letter.
#include "engine/kernels/Avx512Vectors.h"
#include "engine/kernels/Kernels.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace letterstat::kernels::avx512 {

namespace {

constexpr int LetterCount = 26;

// Whole rounds of a modulus go to bit-sliced counters, sixteen residues a vector: each letter
// becomes one bit of a 32-bit lane (A bit 0), and the lanes of successive rounds are added with
// carry-save adders, so that a vector of 16 letters costs a widening, a permute and two ternary
// logic operations. Eight levels hold the low bits of each count; a carry out of the eighth, of
// weight 256, goes to the table's 16-bit counters, which the flushes keep from overflowing for
// all counts together.
constexpr std::size_t LevelWords = SliceLevels * SliceLanes; // one group's state

std::size_t SliceGroups(std::size_t modulus) {
    return (modulus + SliceLanes - 1) / SliceLanes;
}

LETTERSTAT_AVX512_CODE_BEGIN

#define LETTERSTAT_SLICE_TARGET __attribute__((target("avx512f,avx512bw,avx512vl"), always_inline))

// A carry-save adder: s takes the sum bit of s, a and b, the result their carry.
LETTERSTAT_SLICE_TARGET inline __m512i CarrySave(__m512i& s, __m512i a, __m512i b) {
    const __m512i carry = _mm512_ternarylogic_epi32(s, a, b, 0xE8);
    s = _mm512_ternarylogic_epi32(s, a, b, 0x96);
    return carry;
}

// One group of sixteen residues: the letters of successive rounds there, as bits, and the
// 16-bit counters of its residues, residue-major.
struct SliceGroup {
    const unsigned char* Next; // the group's first letter in the next round
    std::size_t Stride;        // the modulus
    __mmask16 Lanes;           // the residues of the group within the modulus
    std::uint16_t* Counts;     // the counters of the group's first residue
    __m512i BitsLow;           // the bit of each letter, by its low five bits ('A' is 1)
    __m512i BitsHigh;

    // Adds a carry of weight 256 to the counters: rare, once in 256 letters of a residue.
    LETTERSTAT_SLICE_TARGET void AddCarry(__m512i carry) {
        if (_mm512_test_epi32_mask(carry, carry) == 0) {
            return;
        }
        alignas(64) std::uint32_t bits[SliceLanes];
        _mm512_store_si512(bits, carry);
        for (std::size_t lane = 0; lane < SliceLanes; ++lane) {
            const std::uint32_t inside = ((Lanes >> lane) & 1u) != 0 ? bits[lane] : 0;
            for (std::uint32_t left = inside; left != 0; left &= left - 1) {
                Counts[lane * LetterCount + static_cast<std::size_t>(__builtin_ctz(left))] +=
                    std::uint16_t{1} << SliceLevels;
            }
        }
    }

    LETTERSTAT_SLICE_TARGET __m512i Take() {
        const __m512i letters = _mm512_cvtepu8_epi32(_mm_maskz_loadu_epi8(Lanes, Next));
        Next += Stride;
        return _mm512_permutex2var_epi32(BitsLow, letters, BitsHigh);
    }
};

// Adds 2^K inputs to levels 0 to K - 1 and returns the carry of weight 2^K.
template <int K>
LETTERSTAT_SLICE_TARGET inline __m512i SumInputs(__m512i (&level)[SliceLevels], SliceGroup& in) {
    if constexpr (K == 1) {
        const __m512i a = in.Take();
        const __m512i b = in.Take();
        return CarrySave(level[0], a, b);
    } else {
        const __m512i first = SumInputs<K - 1>(level, in);
        const __m512i second = SumInputs<K - 1>(level, in);
        return CarrySave(level[K - 1], first, second);
    }
}

// Adds bits of weight 2^K to levels K and up; returns the carry of weight 2^SliceLevels.
template <int K>
LETTERSTAT_SLICE_TARGET inline __m512i Ripple(__m512i (&level)[SliceLevels], __m512i bits) {
    for (int k = K; k < SliceLevels; ++k) {
        const __m512i carry = _mm512_and_si512(level[k], bits);
        level[k] = _mm512_xor_si512(level[k], bits);
        bits = carry;
    }
    return bits;
}

// Adds 2^K inputs at level K and up, for the rest of a group's rounds; the carry of weight 256.
template <int K>
LETTERSTAT_SLICE_TARGET inline __m512i AddPart(__m512i (&level)[SliceLevels], SliceGroup& in) {
    if constexpr (K == 0) {
        return Ripple<0>(level, in.Take());
    } else {
        return Ripple<K>(level, SumInputs<K>(level, in));
    }
}

// Adds the rest of a group's rounds, fewer than 2^(K + 1), in parts of its binary digits.
template <int K>
LETTERSTAT_SLICE_TARGET inline void AddRest(__m512i (&level)[SliceLevels], SliceGroup& in,
                                            std::size_t rest) {
    if ((rest >> K) & 1) {
        in.AddCarry(AddPart<K>(level, in));
    }
    if constexpr (K > 0) {
        AddRest<K - 1>(level, in, rest);
    }
}

constexpr std::array<std::uint32_t, 32> MakeLetterBits() {
    std::array<std::uint32_t, 32> bits{};
    for (int letter = 0; letter < LetterCount; ++letter) {
        bits[static_cast<std::size_t>(('A' + letter) % 32)] = std::uint32_t{1} << letter;
    }
    return bits;
}

alignas(64) constexpr std::array<std::uint32_t, 32> LetterBits = MakeLetterBits();

} // namespace

LETTERSTAT_AVX512_TARGET void AddSlicedRounds(std::uint32_t* sliced, std::uint16_t* counts,
                                              std::size_t modulus, const unsigned char* letters,
                                              std::size_t rounds) {
    SliceGroup in{};
    in.Stride = modulus;
    in.BitsLow = _mm512_load_si512(LetterBits.data());
    in.BitsHigh = _mm512_load_si512(LetterBits.data() + SliceLanes);
    for (std::size_t group = 0; group < SliceGroups(modulus); ++group) {
        const std::size_t start = group * SliceLanes;
        const std::size_t width = std::min(SliceLanes, modulus - start);
        in.Lanes = static_cast<__mmask16>((1u << width) - 1);
        in.Next = letters + start;
        std::uint32_t* const state = sliced + group * LevelWords;
        in.Counts = counts + start * LetterCount;
        __m512i level[SliceLevels];
        for (int k = 0; k < SliceLevels; ++k) {
            level[k] = _mm512_loadu_si512(state + static_cast<std::size_t>(k) * SliceLanes);
        }
        std::size_t rest = rounds;
        for (; rest >= (std::size_t{1} << SliceLevels); rest -= std::size_t{1} << SliceLevels) {
            in.AddCarry(SumInputs<SliceLevels>(level, in));
        }
        AddRest<SliceLevels - 1>(level, in, rest);
        for (int k = 0; k < SliceLevels; ++k) {
            _mm512_storeu_si512(state + static_cast<std::size_t>(k) * SliceLanes, level[k]);
        }
    }
}

#undef LETTERSTAT_SLICE_TARGET

LETTERSTAT_AVX512_CODE_END

} // namespace letterstat::kernels::avx512
