#pragma once

#include <array>
#include <cstddef>

namespace letterstat::wide {

// What the 64-byte kernels of the cleaning, the UTF-8 decoder and the writers share.
inline constexpr std::size_t BlockBytes = 64;

// Where the bytes of two vectors go when they are interleaved: byte i of the first and then byte
// i of the second, for the low and the high half of a block.
constexpr std::array<char, BlockBytes> MakeInterleaving(std::size_t half) {
    std::array<char, BlockBytes> index{};
    for (std::size_t i = 0; i < BlockBytes / 2; ++i) {
        index[2 * i] = static_cast<char>(half * BlockBytes / 2 + i);
        index[2 * i + 1] = static_cast<char>(BlockBytes + half * BlockBytes / 2 + i);
    }
    return index;
}

alignas(64) inline constexpr std::array<char, BlockBytes> InterleaveLow = MakeInterleaving(0);
alignas(64) inline constexpr std::array<char, BlockBytes> InterleaveHigh = MakeInterleaving(1);

// Whether the processor has what the kernels use: AVX-512 with VBMI and VBMI2, BMI, BMI2, POPCNT.
inline bool Available() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

} // namespace letterstat::wide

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
