#pragma once

#include "engine/analysis/AnalysisState.h"

#include <string_view>

namespace letterstat::cli {

// Lays out the letters of an enciphered or deciphered text as they come, and counts them.
class LetterLayout {
public:
    virtual ~LetterLayout() = default;

    // The next capitals of the result.
    virtual void Add(std::string_view letters) = 0;

    // The result has ended: writes what was held back, without a final line break.
    virtual void Finish() = 0;

    Number Letters() const { return Written; }

protected:
    Number Written = 0; // letters laid out so far
};

} // namespace letterstat::cli
