/*
 * Computes letter statistics in a single pass: the feed fills the tally while the input is being
 * read, and the finished tally is then measured against the chosen reference and written as JSON
 * or as text.
 */
#include "cli/commands/Builtins.h"
#include "cli/formats/StatisticsJson.h"
#include "cli/formats/StatsText.h"
#include "cli/input/CleanedLetterFeed.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/options/ReferenceOption.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "engine/statistics/LetterStatistics.h"

namespace letterstat::cli {

void RunStats(const CommandContext& context) {
    const Options& options = context.options;
    const ReferenceTable reference = ReferenceOfOption(options.reference);
    LetterTally tally;
    CleanedLetterFeed feed({SinkOf(tally)});
    context.input.Read(feed);
    // The test is on characters, not letters, so input without a single letter still gets its
    // statistics.
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const LetterStatistics statistics = ComputeLetterStatistics(tally, reference);
    if (options.json) {
        WriteResult(context, StatsJson(statistics));
    } else {
        WriteResult(context, InOutputEncoding(
                                 context, RenderStats(statistics, DecimalSeparatorOf(context))));
    }
}

} // namespace letterstat::cli
