/*
 * Finds out which kernel levels the processor can run and settles on one for the process.
 * ActiveKernelLevel calls DecideLevel, which passes the environment setting and the result of
 * BestLevel to ChooseKernelLevel and prints the warning that may come back. The processor's
 * answers and the decision are kept in function-local statics, so a later change of the
 * environment has no effect.
 */
#include "engine/kernels/KernelLevel.h"

#include <cstdio>
#include <cstdlib>

namespace letterstat {

namespace {

// The one place that asks the processor what it has.
bool Supports(KernelLevel level) {
#if defined(__x86_64__)
    switch (level) {
    case KernelLevel::Portable:
        return true;
    case KernelLevel::Avx2:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    case KernelLevel::Avx512:
        // Each level asks for the one below it first, so a processor that has a level has all
        // lower ones too.
        return Supports(KernelLevel::Avx2) && __builtin_cpu_supports("fma") &&
               __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
               __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512cd");
    case KernelLevel::Avx512Vbmi:
        return Supports(KernelLevel::Avx512) && __builtin_cpu_supports("avx512vbmi") &&
               __builtin_cpu_supports("avx512vbmi2");
    }
    return false;
#else
    return level == KernelLevel::Portable;
#endif
}

// AllKernelLevels rises, so the last level that the processor has is the highest.
KernelLevel BestLevel() {
    KernelLevel best = KernelLevel::Portable;
    for (const KernelLevel level : AllKernelLevels) {
        if (ProcessorHas(level)) {
            best = level;
        }
    }
    return best;
}

KernelLevel DecideLevel() {
    const KernelLevelChoice choice = ChooseKernelLevel(std::getenv("LETTERSTAT_SIMD"), BestLevel());
    if (!choice.Warning.empty()) {
        std::fprintf(stderr, "%s\n", choice.Warning.c_str());
    }
    return choice.Level;
}

} // namespace

std::string_view KernelLevelName(KernelLevel level) {
    switch (level) {
    case KernelLevel::Portable:
        return "portable";
    case KernelLevel::Avx2:
        return "avx2";
    case KernelLevel::Avx512:
        return "avx512";
    case KernelLevel::Avx512Vbmi:
        return "avx512vbmi";
    }
    return "portable";
}

// The whole name must match, case included: "AVX2" finds nothing.
std::optional<KernelLevel> KernelLevelNamed(std::string_view name) {
    for (const KernelLevel level : AllKernelLevels) {
        if (KernelLevelName(level) == name) {
            return level;
        }
    }
    return std::nullopt;
}

bool ProcessorHas(KernelLevel level) {
    // The entries stand in the order of the enumerators, because the level's value is the index.
    static const bool has[] = {Supports(KernelLevel::Portable), Supports(KernelLevel::Avx2),
                               Supports(KernelLevel::Avx512), Supports(KernelLevel::Avx512Vbmi)};
    return has[static_cast<int>(level)];
}

KernelLevelChoice ChooseKernelLevel(const char* setting, KernelLevel best) {
    // An empty setting counts as unset: the best level, without a warning.
    if (setting == nullptr || *setting == '\0') {
        return {best, {}};
    }
    const std::string bestName(KernelLevelName(best));
    const std::optional<KernelLevel> asked = KernelLevelNamed(setting);
    if (!asked) {
        return {best, "letterstat: LETTERSTAT_SIMD=" + std::string(setting) +
                          " ist keine Stufe (portable, avx2, avx512, avx512vbmi); es gilt " +
                          bestName + "."};
    }
    // This relies on the enumerators rising: with a best of Avx2 (1), asking for avx512 (2) warns
    // and gives Avx2, while portable (0) is taken as asked.
    if (*asked > best) {
        return {best, "letterstat: Dieser Prozessor kann die Rechenkerne " +
                          std::string(KernelLevelName(*asked)) + " nicht ausführen; es gilt " +
                          bestName + "."};
    }
    return {*asked, {}};
}

KernelLevel ActiveKernelLevel() {
    static const KernelLevel level = DecideLevel();
    return level;
}

} // namespace letterstat
