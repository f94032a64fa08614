#include "cli/input/CleanedTexts.h"

#include "engine/text/TextCleaning.h"

namespace letterstat::cli {

namespace {

constexpr std::size_t ChunkBytes = 4096;

} // namespace

CleanedTexts::CleanedTexts() : Letters(1), Scratch(CleanedCapacity(ChunkBytes)) {}

void CleanedTexts::OnPiece(std::string_view piece) {
    Characters += piece.size();
    for (std::size_t done = 0; done < piece.size(); done += ChunkBytes) {
        const std::string_view chunk = piece.substr(done, ChunkBytes);
        Letters.back().append(Scratch.data(), CleanPiece(chunk, Scratch.data()));
    }
}

void CleanedTexts::OnFileEnd(const std::string&) {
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
