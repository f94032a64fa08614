/*
 * Collects, in one pass, the figures needed to find a key without storing the whole input.
 * Depending on Columns, the cleaned letters go either into plain letter counts or into a column
 * tally, the latter together with a limited opening sample of the first text. The end of each file
 * separates the texts.
 */
#include "SolveSurvey.h"

#include "InputReader.h"
#include "LetterFrequency.h"
#include "TextCleaning.h"
#include "VigenereSolver.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

// Large, so that the column tally sees many whole blocks of its moduli at once.
constexpr std::size_t ChunkBytes = InputReader::PieceBytes;

} // namespace

SolveSurvey::SolveSurvey(bool columns)
    : Columns(columns),
      Scratch(std::make_unique_for_overwrite<char[]>(CleanedCapacity(ChunkBytes))) {}

void SolveSurvey::OnPiece(std::string_view piece) {
    // Counts raw input, so input without letters can be told apart from empty input.
    Characters += piece.size();
    for (std::size_t done = 0; done < piece.size(); done += ChunkBytes) {
        const std::size_t n = CleanPiece(piece.substr(done, ChunkBytes), Scratch.get());
        const std::string_view letters(Scratch.get(), n);
        LetterTotal += n;
        if (!Columns) {
            AddLetterCounts(LetterCounts, letters);
            continue;
        }
        ColumnTally.AddLetters(letters);
        if (InFirstText && FirstLetters.size() < RefinementLetters) {
            // Takes only what is still lacking, so the sample never exceeds RefinementLetters.
            FirstLetters.append(letters.substr(0, RefinementLetters - FirstLetters.size()));
        }
    }
}

void SolveSurvey::OnFileEnd(const std::string&) {
    ColumnTally.EndText();
    // Later files no longer extend the sample, even if the first was too short to fill it.
    InFirstText = false;
}

} // namespace letterstat::cli
