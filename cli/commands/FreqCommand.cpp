/*
 * Counts letters and characters of the raw input piece by piece and writes the frequencies as a
 * table, CSV or JSON. LetterCountConsumer gathers the counts in one AnalysisState during the read;
 * RunFreq then takes the finished state and passes it to FrequencyOf.
 */
#include "cli/commands/Builtins.h"
#include "cli/formats/CommandJson.h"
#include "cli/formats/CsvTables.h"
#include "cli/formats/FrequencyTable.h"
#include "cli/input/InputReader.h"
#include "cli/input/TextConsumer.h"
#include "cli/output/CliFailure.h"
#include "cli/output/StdoutWriter.h"
#include "engine/analysis/LetterFrequency.h"
#include "engine/text/DecimalSeparator.h"

namespace letterstat::cli {

namespace {

// Adds up the letters of the pieces, with the counters starting at 0.
class LetterCountConsumer final : public TextConsumer {
public:
    LetterCountConsumer() { ClearLetterCounts(State); }

    void OnPiece(std::string_view piece) override {
        AddLetterCounts(State, piece);
        // The whole size of the piece is added, letters or not: pieces of 4096 and 10 bytes give a
        // total of 4106.
        State.CharTotal += piece.size();
    }

    void OnFileEnd(const std::string&) override {}
    bool WritesWhileReading() const override { return false; }

    // To be called after the last piece, because TextLength is set here from the total reached so
    // far. The reference points into the consumer, which must outlive its use.
    const AnalysisState& Counted() {
        State.TextLength = State.CharTotal;
        return State;
    }

private:
    AnalysisState State;
};

} // namespace

void RunFreq(const CommandContext& context) {
    LetterCountConsumer tally;
    context.input.Read(tally);
    const AnalysisState& state = tally.Counted();
    if (state.CharTotal == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const Options& options = context.options;
    // The option wins over the environment, though value_or evaluates its argument even when the
    // option is set.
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
