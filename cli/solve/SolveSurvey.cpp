#include "cli/solve/SolveSurvey.h"

#include "cli/input/InputReader.h"
#include "engine/analysis/LetterFrequency.h"
#include "engine/ciphers/VigenereSolver.h"
#include "engine/text/TextCleaning.h"

#include <algorithm>

namespace letterstat::cli {

namespace {

constexpr std::size_t ChunkBytes = InputReader::PieceBytes;
constexpr std::size_t TallyChunkBytes = 32768;
static_assert(CleanedCapacity(TallyChunkBytes) <= LetterTally::BatchLetters);

} // namespace

SolveSurvey::SolveSurvey(bool columns)
    : Columns(columns),
      Scratch(std::make_unique_for_overwrite<char[]>(CleanedCapacity(ChunkBytes))) {}

void SolveSurvey::OnPiece(std::string_view piece) {
    Characters += piece.size();
    if (!Columns) {
        for (std::size_t done = 0; done < piece.size(); done += ChunkBytes) {
            const std::size_t n = CleanPiece(piece.substr(done, ChunkBytes), Scratch.get());
            LetterTotal += n;
            AddLetterCounts(LetterCounts, std::string_view(Scratch.get(), n));
        }
        return;
    }
    // Cleaned straight into the tally's batch, in chunks whose letters fit in one.
    for (std::size_t done = 0; done < piece.size(); done += TallyChunkBytes) {
        const std::string_view chunk = piece.substr(done, TallyChunkBytes);
        char* const letters = ColumnTally.ReserveCapitals(CleanedCapacity(chunk.size()));
        const std::size_t n = CleanPiece(chunk, letters);
        ColumnTally.CommitCapitals(n);
        LetterTotal += n;
        if (InFirstText && FirstLetters.size() < RefinementLetters) {
            FirstLetters.append(letters, std::min(n, RefinementLetters - FirstLetters.size()));
        }
    }
}

void SolveSurvey::OnFileEnd(const std::string&) {
    ColumnTally.EndText();
    InFirstText = false;
}

} // namespace letterstat::cli
