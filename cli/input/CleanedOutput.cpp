/*
 * Cleans each piece directly into room reserved in the target, lets an optional step change the
 * letters there, and then commits them. The two running totals count the characters taken in and
 * the letters committed.
 */
#include "cli/input/CleanedOutput.h"

#include "cli/output/ResultTarget.h"
#include "engine/text/ChunkedCleaning.h"

#include <utility>

namespace letterstat::cli {

CleanedOutput::CleanedOutput(ResultTarget& target, Steps steps)
    : Target(target), Do(std::move(steps)) {}

void CleanedOutput::OnPiece(std::string_view piece) {
    Characters += piece.size();
    CleanInChunks(
        piece, [this](std::size_t room) { return Target.Reserve(room); },
        [this](char* letters, std::size_t n) {
            // The step must run before the commit, as it changes the letters where they lie.
            if (Do.onLetters) {
                Do.onLetters(letters, n);
            }
            Target.Commit(n);
            Letters += n;
        });
}

void CleanedOutput::OnFileEnd(const std::string&) {
    if (Do.onFileEnd) {
        Do.onFileEnd();
    }
}

} // namespace letterstat::cli
