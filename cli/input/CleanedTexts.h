#pragma once

#include "cli/input/TextConsumer.h"
#include "engine/analysis/AnalysisState.h"
#include "engine/text/ChunkedCleaning.h"

#include <vector>

namespace letterstat::cli {

// Keeps the cleaned letters of each input file as a text of its own, for the commands that need
// the whole ciphertext: a key found from all of it decrypts it from the start.
class CleanedTexts final : public TextConsumer {
public:
    CleanedTexts();

    void OnPiece(std::string_view piece) override;
    void OnFileEnd(const std::string& file) override;

    // The texts of the files read, in order; a file without letters gives an empty text.
    const std::vector<Text>& Texts() const { return Letters; }

    // All letters of all files, one after the other.
    Text Joined() const;

    Number CharactersRead() const { return Characters; }
    Number LetterTotal() const;

private:
    std::vector<Text> Letters;
    CleaningScratch Scratch;
    Number Characters = 0;
};

} // namespace letterstat::cli
