#pragma once

#include "cli/input/TextConsumer.h"
#include "engine/analysis/AnalysisState.h"
#include "engine/text/ChunkedCleaning.h"

#include <functional>
#include <string_view>

namespace letterstat::cli {

class KeptSpacesLayout;

// Cleans the input as clean does and keeps where its words and lines end: a run of blanks and
// tabs between letters is one gap, each line break (LF, CR LF or CR) is kept, and nothing counts
// before the first letter; other bytes without letters leave no gap. The files are one text, one
// after the other. The letters go to the cipher, the words and gaps to the layout.
class SpacedLetterFeed final : public TextConsumer {
public:
    SpacedLetterFeed(KeptSpacesLayout& layout, std::function<void(std::string_view)> addLetters);

    void OnPiece(std::string_view piece) override;
    void OnFileEnd(const std::string&) override {}

    Number CharactersRead() const { return Characters; }

private:
    KeptSpacesLayout& Layout;
    std::function<void(std::string_view)> AddLetters;
    CleaningScratch Scratch;
    Number Characters = 0;
    bool AnyLetter = false;   // whether a letter has come yet
    bool Blank = false;       // a blank or tab since the last letter
    std::size_t Breaks = 0;   // line breaks since the last letter
    bool AfterReturn = false; // the last byte was a CR, which an LF joins
};

} // namespace letterstat::cli
