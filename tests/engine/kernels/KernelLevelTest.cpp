#include "engine/kernels/KernelLevel.h"

#include <gtest/gtest.h>

#include <string>

namespace letterstat {
namespace {

// What a setting of LETTERSTAT_SIMD gives on a processor whose best level is avx512.
TEST(KernelLevelTest, ASettingIsFollowedWhereTheProcessorHasTheLevel) {
    struct SettingCase {
        const char* setting;
        KernelLevel level;
        std::string warning;
    };
    const SettingCase cases[] = {
        {nullptr, KernelLevel::Avx512, ""},
        {"", KernelLevel::Avx512, ""},
        {"portable", KernelLevel::Portable, ""},
        {"avx2", KernelLevel::Avx2, ""},
        {"avx512", KernelLevel::Avx512, ""},
        {"avx512vbmi", KernelLevel::Avx512,
         "letterstat: Dieser Prozessor kann die Rechenkerne avx512vbmi nicht ausführen; es gilt "
         "avx512."},
        {"AVX2", KernelLevel::Avx512,
         "letterstat: LETTERSTAT_SIMD=AVX2 ist keine Stufe (portable, avx2, avx512, avx512vbmi); "
         "es gilt avx512."},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.setting == nullptr ? "(unset)" : c.setting);
        const KernelLevelChoice choice = ChooseKernelLevel(c.setting, KernelLevel::Avx512);
        EXPECT_EQ(choice.Level, c.level);
        EXPECT_EQ(choice.Warning, c.warning);
    }
}

TEST(KernelLevelTest, EveryLevelIsFoundByItsName) {
    for (const KernelLevel level : AllKernelLevels) {
        EXPECT_EQ(KernelLevelNamed(KernelLevelName(level)), level);
    }
    EXPECT_FALSE(KernelLevelNamed("sse2"));
}

// The level in use is one the processor has, and the portable level is there everywhere.
TEST(KernelLevelTest, TheLevelInUseIsOneTheProcessorHas) {
    EXPECT_TRUE(ProcessorHas(KernelLevel::Portable));
    EXPECT_TRUE(ProcessorHas(ActiveKernelLevel()));
}

// A level without a kernel of its own runs the one of the level below.
TEST(KernelLevelTest, PickKernelFallsBackToTheLevelBelow) {
    using Kernel = int (*)();
    const Kernel portable = [] { return 0; };
    const Kernel avx2 = [] { return 2; };
    const int picked = PickKernel<Kernel>(portable, avx2, nullptr, nullptr)();
    EXPECT_EQ(picked, ActiveKernelLevel() >= KernelLevel::Avx2 ? 2 : 0);
    EXPECT_EQ(PickKernel<Kernel>(portable, nullptr, nullptr, nullptr)(), 0);
}

} // namespace
} // namespace letterstat
