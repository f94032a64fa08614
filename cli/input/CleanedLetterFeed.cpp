/*
 * Cleans each piece once and passes its letters on, either straight into the buffer of a lone sink
 * that offers one, or through the scratch buffer to every sink in turn. On both paths the opening
 * is copied before the sinks take the letters. The end of a file goes to every sink, whichever
 * path brought the letters.
 */
#include "cli/input/CleanedLetterFeed.h"

#include <algorithm>
#include <utility>

namespace letterstat::cli {

CleanedLetterFeed::CleanedLetterFeed(std::vector<LetterSink> sinks, std::size_t openingLetters)
    : Sinks(std::move(sinks)), OpeningWanted(openingLetters) {}

void CleanedLetterFeed::OnPiece(std::string_view piece) {
    Characters += piece.size();
    // Letters can be cleaned into only one counter's own memory, so two or more sinks share a view
    // of the scratch buffer instead.
    if (Sinks.size() == 1 && Sinks.front().reserve) {
        const LetterSink& sink = Sinks.front();
        CleanInChunks(piece, sink.reserve, [&](const char* letters, std::size_t n) {
            KeepOpening(std::string_view(letters, n));
            sink.commit(n);
        });
        return;
    }
    Scratch.Clean(piece, [this](std::string_view letters) {
        KeepOpening(letters);
        for (const LetterSink& sink : Sinks) {
            sink.addLetters(letters);
        }
    });
}

void CleanedLetterFeed::KeepOpening(std::string_view letters) {
    if (OpeningLetters.size() < OpeningWanted) {
        // With 5 letters wanted and 3 kept, at most 2 are added; the test above keeps the
        // subtraction from wrapping below zero.
        OpeningLetters += letters.substr(0, OpeningWanted - OpeningLetters.size());
    }
}

void CleanedLetterFeed::OnFileEnd(const std::string&) {
    for (const LetterSink& sink : Sinks) {
        sink.endText();
    }
}

bool CleanedLetterFeed::WritesWhileReading() const {
    return std::any_of(Sinks.begin(), Sinks.end(),
                       [](const LetterSink& sink) { return sink.writes; });
}

} // namespace letterstat::cli
