/*
 * Counts the letters of the whole input and writes the frequencies as CSV, JSON or a table.
 * LetterTally adds up the counts while the reader hands it pieces; once reading is over, Counted
 * gives the state from which the result is computed.
 */
#include "Builtins.h"
#include "CliFailure.h"
#include "CsvOutput.h"
#include "DecimalSeparator.h"
#include "FrequencyTable.h"
#include "InputReader.h"
#include "JsonOutput.h"
#include "LetterFrequency.h"
#include "OutputWriter.h"
#include "TextConsumer.h"

namespace letterstat::cli {

namespace {

// Adds up the letters of the pieces, with the counters starting at 0.
class LetterTally final : public TextConsumer {
public:
    LetterTally() { ClearLetterCounts(State); }

    void OnPiece(std::string_view piece) override {
        AddLetterCounts(State, piece);
        // Counts every character of the piece, not only letters, and so becomes the total for the
        // whole input.
        State.CharTotal += piece.size();
    }

    void OnFileEnd(const std::string&) override {}
    bool WritesWhileReading() const override { return false; }

    const AnalysisState& Counted() {
        // Call this after the last piece; the returned reference lives only as long as the tally.
        State.TextLength = State.CharTotal;
        return State;
    }

private:
    AnalysisState State;
};

} // namespace

void RunFreq(const CommandContext& context) {
    LetterTally tally;
    context.input.Read(tally);
    const AnalysisState& state = tally.Counted();
    // The total covers all files together, so an empty file beside a non-empty one is accepted.
    if (state.CharTotal == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const Options& options = context.options;
    const char separator = options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
    const FrequencyResult result = FrequencyOf(state, separator);
    if (options.csv) {
        context.output.Write(FrequencyCsv(result, state.CharTotal));
    } else if (options.json) {
        context.output.Write(FrequencyJson(result, state.CharTotal));
    } else {
        context.output.Write(RenderFrequencyTable(result, state.CharTotal, options.encoding));
    }
}

} // namespace letterstat::cli
