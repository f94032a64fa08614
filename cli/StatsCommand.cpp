/*
 * Computes letter statistics against a reference table and writes them as JSON or text. The tally
 * is filled by the feed while the input is read, so the statistics must be computed after that.
 */
#include "Builtins.h"
#include "CleanedLetterFeed.h"
#include "CliFailure.h"
#include "CommandOutput.h"
#include "InputReader.h"
#include "LetterStatistics.h"
#include "Options.h"
#include "ReferenceOption.h"
#include "StatisticsJson.h"
#include "StatsText.h"

namespace letterstat::cli {

void RunStats(const CommandContext& context) {
    const Options& options = context.options;
    // Fetched before reading, so that a failure here would come before any input is consumed.
    const ReferenceTable reference = ReferenceOfOption(options.reference);
    LetterTally tally;
    CleanedLetterFeed feed({SinkOf(tally)});
    context.input.Read(feed);
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const LetterStatistics statistics = ComputeLetterStatistics(tally, reference);
    if (options.json) {
        WriteCommandOutput(context, StatsJson(statistics));
    } else {
        // The text form alone passes through InOutputEncoding and uses the decimal separator.
        WriteCommandOutput(
            context,
            InOutputEncoding(context, RenderStats(statistics, DecimalSeparatorOf(context))));
    }
}

} // namespace letterstat::cli
