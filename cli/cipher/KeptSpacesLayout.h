#pragma once

#include "cli/cipher/LetterLayout.h"

#include <cstddef>
#include <deque>
#include <string>

namespace letterstat::cli {

class ResultTarget;

// Lays the letters of the result out in the words and lines of the input, for exercises solved by
// hand: the word lengths are filled in order, and what is left when the input's words are full
// (Playfair's fillers, ADFGX's two letters for one) goes at the end of the last word. Letters
// that come before their words are noted are held until the next Add or Finish.
class KeptSpacesLayout final : public LetterLayout {
public:
    // lineBreak: what ends a line ("\n", or "\\n" inside a JSON string).
    KeptSpacesLayout(ResultTarget& target, std::string lineBreak);

    // The input's current word has n more letters.
    void NoteLetters(std::size_t n);

    // The input's next word follows a gap of that many line breaks; none: one blank.
    void NoteGap(std::size_t lineBreaks);

    void Add(std::string_view letters) override;
    void Finish() override;

private:
    struct WordSlot {
        std::size_t Letters = 0;
        std::size_t BreaksBefore = 0;
    };

    // Writes as many held letters as the noted words have room for.
    void Place();
    void WriteGap(std::size_t lineBreaks);

    ResultTarget& Target;
    std::string LineBreak;
    std::deque<WordSlot> Words; // the front one is being filled
    std::size_t Filled = 0;     // letters written into the front word
    Text Held;                  // letters not yet written, from HeldStart on
    std::size_t HeldStart = 0;
    std::string Out; // what one placing writes, in one write
};

} // namespace letterstat::cli
