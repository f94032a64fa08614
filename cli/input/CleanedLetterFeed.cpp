#include "cli/input/CleanedLetterFeed.h"

#include "engine/text/TextCleaning.h"

#include <algorithm>

namespace letterstat::cli {

CleanedLetterFeed::CleanedLetterFeed(std::vector<LetterSink> sinks, std::size_t openingLetters)
    : Sinks(std::move(sinks)), OpeningWanted(openingLetters) {}

void CleanedLetterFeed::OnPiece(std::string_view piece) {
    Characters += piece.size();
    if (CleanedRoom < CleanedCapacity(piece.size())) {
        CleanedRoom = CleanedCapacity(piece.size());
        Cleaned = std::make_unique_for_overwrite<char[]>(CleanedRoom);
    }
    const std::string_view letters(Cleaned.get(), CleanPiece(piece, Cleaned.get()));
    if (OpeningLetters.size() < OpeningWanted) {
        OpeningLetters += letters.substr(0, OpeningWanted - OpeningLetters.size());
    }
    for (const LetterSink& sink : Sinks) {
        sink.addLetters(letters);
    }
}

void CleanedLetterFeed::OnFileEnd(const std::string&) {
    for (const LetterSink& sink : Sinks) {
        sink.endText();
    }
}

} // namespace letterstat::cli
