#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace letterstat {

// The processor levels that kernels are written for, each one a superset of the one before: plain
// C++ for any target; AVX2 with POPCNT; AVX-512 F, BW, VL, DQ and CD with AVX2, FMA, BMI and BMI2
// (x86-64-v4); and that with the byte permutes and compresses of VBMI and VBMI2.
enum class KernelLevel { Portable, Avx2, Avx512, Avx512Vbmi };

inline constexpr KernelLevel AllKernelLevels[] = {KernelLevel::Portable, KernelLevel::Avx2,
                                                  KernelLevel::Avx512, KernelLevel::Avx512Vbmi};

// The name that LETTERSTAT_SIMD and --version use: portable, avx2, avx512, avx512vbmi.
std::string_view KernelLevelName(KernelLevel level);

// The level of that name, if there is one.
std::optional<KernelLevel> KernelLevelNamed(std::string_view name);

// Whether this processor runs the kernels of the level.
bool ProcessorHas(KernelLevel level);

// The level that a setting of LETTERSTAT_SIMD (null where unset) gives on a processor whose best
// level is `best`, and the German warning for a setting that cannot be followed (else empty).
struct KernelLevelChoice {
    KernelLevel Level;
    std::string Warning;
};
KernelLevelChoice ChooseKernelLevel(const char* setting, KernelLevel best);

// The level of the whole process, decided on first use from LETTERSTAT_SIMD and the processor; a
// warning goes to standard error once.
KernelLevel ActiveKernelLevel();

// The kernel of the active level: the one of the highest level up to it that has code of its own.
// A level without code of its own passes nullptr and runs the one below.
template <typename Kernel>
Kernel PickKernel(Kernel portable, std::type_identity_t<Kernel> avx2,
                  std::type_identity_t<Kernel> avx512, std::type_identity_t<Kernel> avx512vbmi) {
    const KernelLevel level = ActiveKernelLevel();
    if (level >= KernelLevel::Avx512Vbmi && avx512vbmi != nullptr) {
        return avx512vbmi;
    }
    if (level >= KernelLevel::Avx512 && avx512 != nullptr) {
        return avx512;
    }
    if (level >= KernelLevel::Avx2 && avx2 != nullptr) {
        return avx2;
    }
    return portable;
}

} // namespace letterstat

// The x86 kernels exist only in x86-64 builds; elsewhere a level's entry is nullptr.
#if defined(__x86_64__)
#define LETTERSTAT_X86_KERNELS 1
#define LETTERSTAT_X86_KERNEL(kernel) (kernel)
#else
#define LETTERSTAT_X86_KERNELS 0
#define LETTERSTAT_X86_KERNEL(kernel) nullptr
#endif

// WebAssembly is compiled for one level: with SIMD128, the kernels that it has of its own stand in
// for the portable ones.
#if defined(__wasm_simd128__)
#define LETTERSTAT_WASM128_KERNELS 1
#define LETTERSTAT_PORTABLE_KERNEL(portable, wasm128) (wasm128)
#else
#define LETTERSTAT_WASM128_KERNELS 0
#define LETTERSTAT_PORTABLE_KERNEL(portable, wasm128) (portable)
#endif
