#pragma once

#include "cli/input/TextConsumer.h"
#include "engine/analysis/AnalysisState.h"
#include "engine/quadgrams/QuadgramScore.h"

#include <functional>

namespace letterstat::cli {

class ResultTarget;

// The last pass of solve: cleans each piece, decrypts it in place, scores it and writes it out,
// so that the plaintext is never held whole.
class PlaintextStream final : public TextConsumer {
public:
    // Decrypts the next letters of the current text, capitals only, in place.
    using Decryption = std::function<void(char* letters, std::size_t n)>;

    // endText is told when a text ends, so that the next starts again with the key.
    PlaintextStream(Decryption decrypt, std::function<void()> endText, ResultTarget& file);

    void OnPiece(std::string_view piece) override;
    void OnFileEnd(const std::string& file) override;
    bool WritesWhileReading() const override { return false; }

    // The quadgram score of the plaintext of each text, added up.
    double Score() const { return Quadgrams.Total(); }

private:
    Decryption Decrypt;
    std::function<void()> EndText;
    ResultTarget& File;
    QuadgramScore Quadgrams;
};

} // namespace letterstat::cli
