#pragma once

#include "cli/input/TextConsumer.h"
#include "engine/analysis/AnalysisState.h"
#include "engine/counting/LetterTally.h"
#include "engine/text/ChunkedCleaning.h"

namespace letterstat::cli {

// What solve learns of its input in a first pass, in memory that does not grow with it: the
// letter counts and, for Vigenère, the column tally and the opening of the first text, on which
// the key is refined.
class SolveSurvey final : public TextConsumer {
public:
    explicit SolveSurvey(bool columns);

    void OnPiece(std::string_view piece) override;
    void OnFileEnd(const std::string& file) override;
    bool WritesWhileReading() const override { return false; }

    Number CharactersRead() const { return Characters; }
    Number Letters() const { return LetterTotal; }
    const LetterCountArray& Counts() const { return LetterCounts; }
    const LetterTally& Tally() const { return ColumnTally; }
    const Text& Opening() const { return FirstLetters; }

private:
    bool Columns;
    LetterCountArray LetterCounts{};
    LetterTally ColumnTally;
    Text FirstLetters;
    bool InFirstText = true;
    Number Characters = 0;
    Number LetterTotal = 0;
    CleaningScratch Scratch;
};

} // namespace letterstat::cli
