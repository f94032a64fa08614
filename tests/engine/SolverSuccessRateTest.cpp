#include "GermanProse.h"
#include "GermanQuadgrams.h"
#include "SubstitutionSolver.h"

#include <gtest/gtest.h>

#include <chrono>

namespace letterstat {
namespace {

using testing::AgreeingShare;
using testing::GermanProseLetters;

// Windows of the prose, each under its own random key, solved with the default settings.
TEST(SolverSuccessRateTest, SubstitutionFrom400Letters) {
    const Text& prose = GermanProseLetters();
    const std::size_t length = 400;
    SplitMix64 random(2024);
    int windows = 0;
    int solved = 0;
    double slowest = 0;
    for (std::size_t start = 0; start + length <= prose.size(); start += length / 2) {
        const Text plain = prose.substr(start, length);
        const Text cipher = ApplySubstitution(testing::RandomKey(random), plain);
        const auto begin = std::chrono::steady_clock::now();
        const SubstitutionSolution solution = SolveSubstitution(cipher, GermanQuadgrams(), {});
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        slowest = std::max(slowest, seconds);
        const double share = AgreeingShare(ApplySubstitution(solution.Key, cipher), plain);
        ++windows;
        if (share >= 0.95) {
            ++solved;
        } else {
            std::cout << "Fenster ab " << start << ": " << share * 100 << " % richtig\n";
        }
    }
    ASSERT_GE(windows, 150);
    EXPECT_GE(solved, windows * 0.99) << solved << " von " << windows;
    EXPECT_LT(slowest, 2.5); // the two seconds of the budget and the climb that was running
}

} // namespace
} // namespace letterstat
