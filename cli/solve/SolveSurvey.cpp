/*
 * Runs the input through the letter cleaning and, depending on Columns, fills either the plain
 * letter counts or the column tally and the opening. The other side gets no letters, so a reader
 * must use the results of its mode.
 */
#include "cli/solve/SolveSurvey.h"

#include "engine/analysis/LetterFrequency.h"
#include "engine/solvers/VigenereSolver.h"

#include <algorithm>

namespace letterstat::cli {

SolveSurvey::SolveSurvey(bool columns) : Columns(columns) {}

void SolveSurvey::OnPiece(std::string_view piece) {
    Characters += piece.size();
    if (!Columns) {
        Scratch.Clean(piece, [this](std::string_view letters) {
            LetterTotal += letters.size();
            AddLetterCounts(LetterCounts, letters);
        });
        return;
    }
    // Cleaned straight into the tally's batch, which holds a chunk's letters.
    CleanInChunks(
        piece, [this](std::size_t room) { return ColumnTally.ReserveCapitals(room); },
        [this](const char* letters, std::size_t n) {
            ColumnTally.CommitCapitals(n);
            LetterTotal += n;
            // The min cuts the last append to the room left, so FirstLetters never outgrows
            // RefinementLetters.
            if (InFirstText && FirstLetters.size() < RefinementLetters) {
                FirstLetters.append(letters, std::min(n, RefinementLetters - FirstLetters.size()));
            }
        });
}

void SolveSurvey::OnFileEnd(const std::string&) {
    ColumnTally.EndText();
    InFirstText = false;
}

} // namespace letterstat::cli
