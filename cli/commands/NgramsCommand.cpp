/*
 * Counts the n-grams of the cleaned letters while the input streams through the feed, then writes
 * the most frequent ones.
 */
#include "cli/commands/Builtins.h"
#include "cli/formats/CsvTables.h"
#include "cli/formats/NgramListText.h"
#include "cli/formats/StatisticsJson.h"
#include "cli/input/CleanedLetterFeed.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "engine/counting/NgramCounter.h"

namespace letterstat::cli {

void RunNgrams(const CommandContext& context) {
    const Options& options = context.options;
    // Length and block mode are fixed before the first letter arrives, as the counting happens
    // during the read.
    NgramCounter counter(options.ngramLength, options.blocks);
    CleanedLetterFeed feed({SinkOf(counter)});
    context.input.Read(feed);
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    // The cut to the first --top entries comes after counting, so it does not limit what is
    // counted.
    const NgramTable table = counter.Table(options.top);
    if (options.json) {
        WriteResult(context, NgramJson(table));
    } else if (options.csv) {
        WriteResult(context, NgramCsv(table));
    } else {
        WriteResult(context,
                    InOutputEncoding(context, RenderNgramList(table, DecimalSeparatorOf(context))));
    }
}

} // namespace letterstat::cli
