/*
 * Collects the cleaned letters in the last text of a list, and closes that text at the end of a
 * file by appending a new one.
 */
#include "cli/input/CleanedTexts.h"

namespace letterstat::cli {

// One empty text exists from the start, so that back() is valid for the first piece.
CleanedTexts::CleanedTexts() : Letters(1) {}

void CleanedTexts::OnPiece(std::string_view piece) {
    Characters += piece.size();
    Text& text = Letters.back();
    Scratch.Clean(piece, [&text](std::string_view letters) { text.append(letters); });
}

void CleanedTexts::OnFileEnd(const std::string&) {
    // After the last file this new text stays empty at the end of the list.
    Letters.emplace_back();
}

Text CleanedTexts::Joined() const {
    Text joined;
    joined.reserve(LetterTotal());
    for (const Text& text : Letters) {
        joined += text;
    }
    return joined;
}

Number CleanedTexts::LetterTotal() const {
    Number total = 0;
    for (const Text& text : Letters) {
        total += text.size();
    }
    return total;
}

} // namespace letterstat::cli
