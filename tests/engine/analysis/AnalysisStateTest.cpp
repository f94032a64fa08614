/*
 * Checks the shared analysis state: a new one is empty and zero, and ClearLetterCounts resets the
 * letter counters while leaving the texts, totals and positions alone.
 */
#include "engine/analysis/AnalysisState.h"

#include <gtest/gtest.h>

namespace letterstat {
namespace {

TEST(AnalysisStateTest, StartsEmptyAndZero) {
    const AnalysisState state;
    EXPECT_TRUE(state.WorkText.empty());
    EXPECT_TRUE(state.CleanedText.empty());
    EXPECT_EQ(state.CharTotal, 0u);
    EXPECT_EQ(state.TextLength, 0u);
    EXPECT_EQ(state.ScanPos, 0u);
    EXPECT_EQ(state.LetterPos, 0u);
    for (const Number count : state.LetterCounts) {
        EXPECT_EQ(count, 0u);
    }
}

TEST(AnalysisStateTest, ClearLetterCountsZeroesOnlyTheCounters) {
    AnalysisState state;
    state.WorkText = "ABC";
    state.CleanedText = "XYZ";
    // The four numbers differ, so a field overwritten with another's value would show.
    state.CharTotal = 3;
    state.TextLength = 4;
    state.ScanPos = 5;
    state.LetterPos = 6;
    for (std::size_t i = 0; i < state.LetterCounts.size(); ++i) {
        // The values are nonzero, differ per letter and exceed 16 bits, so a counter that is
        // skipped or only partly cleared fails below.
        state.LetterCounts[i] = 70000 + i;
    }

    ClearLetterCounts(state);

    for (const Number count : state.LetterCounts) {
        EXPECT_EQ(count, 0u);
    }
    EXPECT_EQ(state.WorkText, "ABC");
    EXPECT_EQ(state.CleanedText, "XYZ");
    EXPECT_EQ(state.CharTotal, 3u);
    EXPECT_EQ(state.TextLength, 4u);
    EXPECT_EQ(state.ScanPos, 5u);
    EXPECT_EQ(state.LetterPos, 6u);
}

} // namespace
} // namespace letterstat
