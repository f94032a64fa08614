#pragma once

#include "cli/input/TextConsumer.h"
#include "engine/analysis/AnalysisState.h"
#include "engine/counting/LetterTally.h"
#include "engine/text/ChunkedCleaning.h"

#include <functional>
#include <string_view>
#include <vector>

namespace letterstat::cli {

// Where the cleaned letters of the input go: a counter's AddLetters and EndText.
struct LetterSink {
    std::function<void(std::string_view)> addLetters;
    std::function<void()> endText;
    bool writes = false; // writes output as the letters come, not only after the input
    // Optional: room for n cleaned letters (at most a cleaned chunk) and handing over the count
    // written there, so that a lone sink is cleaned into without a copy.
    std::function<char*(std::size_t)> reserve = nullptr;
    std::function<void(std::size_t)> commit = nullptr;
};

// The sink of any counter with AddLetters(std::string_view) and EndText().
template <class Counter> LetterSink SinkOf(Counter& counter) {
    return LetterSink{[&counter](std::string_view letters) { counter.AddLetters(letters); },
                      [&counter] { counter.EndText(); }};
}

// The column tally takes the letters straight into its batch.
inline LetterSink SinkOf(LetterTally& tally) {
    LetterSink sink = SinkOf<LetterTally>(tally);
    sink.reserve = [&tally](std::size_t n) { return tally.ReserveCapitals(n); };
    sink.commit = [&tally](std::size_t n) { tally.CommitCapitals(n); };
    return sink;
}

// Cleans each piece of the input as clean does and hands the letters to every sink; at the end
// of each file the sinks end their text, so that nothing spans two files. Keeps how many
// characters were read, to refuse an empty input, and the first letters of the corpus.
class CleanedLetterFeed final : public TextConsumer {
public:
    CleanedLetterFeed(std::vector<LetterSink> sinks, std::size_t openingLetters = 0);

    void OnPiece(std::string_view piece) override;
    void OnFileEnd(const std::string& file) override;
    // Only a sink that writes as the letters come needs regular files checked before reading.
    bool WritesWhileReading() const override;

    Number CharactersRead() const { return Characters; }
    const Text& Opening() const { return OpeningLetters; }

private:
    void KeepOpening(std::string_view letters);

    std::vector<LetterSink> Sinks;
    std::size_t OpeningWanted;
    Text OpeningLetters;
    Number Characters = 0;
    CleaningScratch Scratch;
};

} // namespace letterstat::cli
