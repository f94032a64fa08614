#include "cli/cipher/SpacedLetterFeed.h"

#include "cli/cipher/KeptSpacesLayout.h"

#include <array>
#include <utility>

namespace letterstat::cli {

namespace {

bool IsGapByte(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

} // namespace

SpacedLetterFeed::SpacedLetterFeed(KeptSpacesLayout& layout,
                                   std::function<void(std::string_view)> addLetters)
    : Layout(layout), AddLetters(std::move(addLetters)) {}

// The words and gaps of the whole piece are noted first, from the number of letters that each
// byte turns into; then the piece is cleaned in chunks as clean does. The layout holds the
// cipher's letters until it knows their words.
void SpacedLetterFeed::OnPiece(std::string_view piece) {
    Characters += piece.size();
    static const std::array<unsigned char, 256> lettersOf = [] {
        std::array<unsigned char, 256> table{};
        std::array<char, CleanedCapacity(1)> room{};
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            const char c = static_cast<char>(byte);
            table[byte] =
                static_cast<unsigned char>(CleanPiece(std::string_view(&c, 1), room.data()));
        }
        return table;
    }();
    std::size_t word = 0; // letters of the current word in this piece
    for (const char byte : piece) {
        const std::size_t letters = lettersOf[static_cast<unsigned char>(byte)];
        if (letters != 0) {
            if (AnyLetter && (Blank || Breaks != 0)) {
                Layout.NoteGap(Breaks);
            }
            AnyLetter = true;
            Blank = false;
            Breaks = 0;
            word += letters;
        } else if (IsGapByte(byte)) {
            if (word != 0) {
                Layout.NoteLetters(word);
                word = 0;
            }
            if (byte == '\r' || (byte == '\n' && !AfterReturn)) {
                ++Breaks;
            }
            Blank = Blank || byte == ' ' || byte == '\t';
        }
        AfterReturn = byte == '\r';
    }
    if (word != 0) {
        Layout.NoteLetters(word);
    }
    Scratch.Clean(piece, [this](std::string_view letters) {
        if (!letters.empty()) {
            AddLetters(letters);
        }
    });
}

} // namespace letterstat::cli
