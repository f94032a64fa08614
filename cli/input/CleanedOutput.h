#pragma once

#include "cli/input/TextConsumer.h"
#include "engine/analysis/AnalysisState.h"

#include <cstddef>
#include <functional>

namespace letterstat::cli {

class ResultTarget;

// Writes the cleaned text as the pieces come, each chunk cleaned straight into the room the
// target reserves for it. A step may work on the letters there before they are committed: solve
// decrypts and scores its plaintext so, and it is never held whole.
class CleanedOutput final : public TextConsumer {
public:
    // Works on the next n letters of the current text in place; capitals only.
    using LetterStep = std::function<void(char* letters, std::size_t n)>;

    struct Steps {
        LetterStep onLetters;            // none: the letters go out as they are cleaned
        std::function<void()> onFileEnd; // so that the next text starts afresh
        bool writesWhileReading = true;  // false where the input was checked in an earlier pass
    };

    CleanedOutput(ResultTarget& target, Steps steps);
    explicit CleanedOutput(ResultTarget& target) : CleanedOutput(target, Steps()) {}

    void OnPiece(std::string_view piece) override;
    void OnFileEnd(const std::string& file) override;
    bool WritesWhileReading() const override { return Do.writesWhileReading; }

    Number CharactersRead() const { return Characters; }
    Number LettersWritten() const { return Letters; }

private:
    ResultTarget& Target;
    Steps Do;
    Number Characters = 0;
    Number Letters = 0;
};

} // namespace letterstat::cli
