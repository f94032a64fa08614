#include "cli/cipher/SpacedLetterFeed.h"

#include "cli/cipher/KeptSpacesLayout.h"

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

void SpacedLetterFeed::OnPiece(std::string_view piece) {
    Characters += piece.size();
    std::size_t at = 0;
    while (at < piece.size()) {
        const char byte = piece[at];
        if (!IsGapByte(byte)) {
            std::size_t end = at;
            while (end < piece.size() && !IsGapByte(piece[end])) {
                ++end;
            }
            AfterReturn = false;
            AddWordBytes(piece.substr(at, end - at));
            at = end;
            continue;
        }
        if (byte == '\r' || (byte == '\n' && !AfterReturn)) {
            ++Breaks;
        }
        Blank = Blank || byte == ' ' || byte == '\t';
        AfterReturn = byte == '\r';
        ++at;
    }
}

void SpacedLetterFeed::AddWordBytes(std::string_view bytes) {
    Scratch.Clean(bytes, [this](std::string_view letters) {
        if (letters.empty()) {
            return;
        }
        if (AnyLetter && (Blank || Breaks != 0)) {
            Layout.NoteGap(Breaks);
        }
        AnyLetter = true;
        Blank = false;
        Breaks = 0;
        Layout.NoteLetters(letters.size());
        AddLetters(letters);
    });
}

} // namespace letterstat::cli
