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
