#include "engine/kernels/KernelLevel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// The main of the suites that run once per kernel level: a run forced to a level that this
// processor lacks would only repeat the best level, so it is skipped as a whole, and says so.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* setting = std::getenv("LETTERSTAT_SIMD");
    if (setting != nullptr && *setting != '\0') {
        const auto level = letterstat::KernelLevelNamed(setting);
        if (level && !letterstat::ProcessorHas(*level)) {
            std::printf("Übersprungen: Dieser Prozessor kann die Rechenkerne %s nicht ausführen.\n",
                        setting);
            return 77;
        }
    }
    return RUN_ALL_TESTS();
}
