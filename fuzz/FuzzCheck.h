#pragma once

#include "engine/analysis/AnalysisState.h"

#include <cstdio>
#include <cstdlib>

namespace letterstat::fuzz {

// Ends the run as a finding, so that libFuzzer keeps the input that caused it.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "letterstat fuzz finding: %s\n", what);
    std::abort();
}

inline void Require(bool holds, const char* what) {
    if (!holds) {
        Fail(what);
    }
}

// The fields that the engine and the reference must leave alike; the loop positions only where
// the operation sets them (the reference's frequency loops leave their own values there).
inline void RequireSameState(const AnalysisState& engine, const AnalysisState& reference,
                             bool withLoopPositions) {
    Require(engine.WorkText == reference.WorkText, "WorkText");
    Require(engine.CharTotal == reference.CharTotal, "CharTotal");
    Require(engine.CleanedText == reference.CleanedText, "CleanedText");
    Require(engine.TextLength == reference.TextLength, "TextLength");
    Require(engine.LetterCounts == reference.LetterCounts, "LetterCounts");
    if (withLoopPositions) {
        Require(engine.ScanPos == reference.ScanPos, "ScanPos");
        Require(engine.LetterPos == reference.LetterPos, "LetterPos");
    }
}

} // namespace letterstat::fuzz
