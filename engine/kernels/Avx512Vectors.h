#pragma once

#include <array>
#include <cstddef>

namespace letterstat::kernels {

// What the 64-byte kernels of the cleaning, the UTF-8 decoder and the writers share.
inline constexpr std::size_t VectorBytes = 64;

// Where the bytes of two vectors go when they are interleaved: byte i of the first and then byte
// i of the second, for the low and the high half of a vector.
constexpr std::array<char, VectorBytes> MakeInterleaving(std::size_t half) {
    std::array<char, VectorBytes> index{};
    for (std::size_t i = 0; i < VectorBytes / 2; ++i) {
        index[2 * i] = static_cast<char>(half * VectorBytes / 2 + i);
        index[2 * i + 1] = static_cast<char>(VectorBytes + half * VectorBytes / 2 + i);
    }
    return index;
}

alignas(64) inline constexpr std::array<char, VectorBytes> InterleaveLow = MakeInterleaving(0);
alignas(64) inline constexpr std::array<char, VectorBytes> InterleaveHigh = MakeInterleaving(1);

} // namespace letterstat::kernels

// What the kernels of the two AVX-512 levels may use; each level's processor check asks for all of
// it.
#define LETTERSTAT_AVX512_TARGET                                                                   \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq,avx512cd,avx2,bmi,bmi2,popcnt")))
#define LETTERSTAT_AVX512VBMI_TARGET                                                               \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq,avx512cd,avx512vbmi,avx512vbmi2,"    \
                          "avx2,bmi,bmi2,popcnt")))

// Around AVX-512 code: GCC 12 takes the undefined start values inside its intrinsics for
// uninitialized ones.
#if defined(__clang__)
#define LETTERSTAT_AVX512_CODE_BEGIN                                                               \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuninitialized\"")
#else
#define LETTERSTAT_AVX512_CODE_BEGIN                                                               \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuninitialized\"")           \
        _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#endif
#define LETTERSTAT_AVX512_CODE_END _Pragma("GCC diagnostic pop")

#if defined(__x86_64__)
#include <immintrin.h>

#include <cstdint>

namespace letterstat::kernels {

// The 64 bytes from `bytes` on, or the `left` of them that remain with zeros after them; `valid`
// gets a bit for each byte read.
LETTERSTAT_AVX512VBMI_TARGET inline __attribute__((always_inline)) __m512i
LoadUpTo64(const unsigned char* bytes, std::size_t left, std::uint64_t& valid) {
    if (left >= 64) {
        valid = ~std::uint64_t{0};
        return _mm512_loadu_si512(bytes);
    }
    valid = _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(left));
    return _mm512_maskz_loadu_epi8(valid, bytes);
}

// Writes the forms of up to 64 bytes (`valid` of them) whose forms take one or two bytes: the first
// bytes and the second bytes (kept where `second` has a bit) are interleaved into 128 bytes and
// packed with two compresses; returns the end.
LETTERSTAT_AVX512VBMI_TARGET inline __attribute__((always_inline)) char*
StoreInterleavedPairs(__m512i firsts, __m512i seconds, std::uint64_t valid, std::uint64_t second,
                      char* dest) {
    constexpr std::uint64_t EvenBits = 0x5555555555555555;
    constexpr std::uint64_t OddBits = ~EvenBits;
    const __m512i low =
        _mm512_permutex2var_epi8(firsts, _mm512_load_si512(InterleaveLow.data()), seconds);
    const __m512i high =
        _mm512_permutex2var_epi8(firsts, _mm512_load_si512(InterleaveHigh.data()), seconds);
    const std::uint64_t keepLow = _pdep_u64(valid, EvenBits) | _pdep_u64(second, OddBits);
    const std::uint64_t keepHigh =
        _pdep_u64(valid >> 32, EvenBits) | _pdep_u64(second >> 32, OddBits);
    _mm512_storeu_si512(dest, _mm512_maskz_compress_epi8(keepLow, low));
    dest += __builtin_popcountll(keepLow);
    _mm512_storeu_si512(dest, _mm512_maskz_compress_epi8(keepHigh, high));
    return dest + __builtin_popcountll(keepHigh);
}

} // namespace letterstat::kernels
#endif
