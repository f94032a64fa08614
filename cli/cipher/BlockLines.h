#pragma once

#include "cli/cipher/LetterLayout.h"

#include <string>

namespace letterstat::cli {

class ResultTarget;

// Writes the letters in blocks of five, ten blocks a line, or all of them as one line. Only
// between letters: no blank or line break after the last one.
class BlockLines final : public LetterLayout {
public:
    // Letters in a block and blocks in a line of the exercises.
    static constexpr std::size_t BlockLetters = 5;
    static constexpr std::size_t LineBlocks = 10;

    // lineBreak: what ends a line ("\n", or "\\n" inside a JSON string).
    BlockLines(ResultTarget& target, std::string lineBreak, bool blocks);

    void Add(std::string_view letters) override;
    void Finish() override {}

private:
    ResultTarget& Target;
    std::string LineBreak;
    bool Blocks;
    std::size_t Column = 0; // letters in the current line
};

} // namespace letterstat::cli
