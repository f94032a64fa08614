/*
 * Counts n-grams in one pass over the input and writes the table as JSON, CSV or a text list. The
 * feed drives the counter during Read, so the table can only be taken afterwards. JSON wins if
 * both format flags are set.
 */
#include "Builtins.h"
#include "CleanedLetterFeed.h"
#include "CliFailure.h"
#include "CommandOutput.h"
#include "CsvOutput.h"
#include "InputReader.h"
#include "NgramCounter.h"
#include "NgramListText.h"
#include "Options.h"
#include "StatisticsJson.h"

namespace letterstat::cli {

void RunNgrams(const CommandContext& context) {
    const Options& options = context.options;
    NgramCounter counter(options.ngramLength, options.blocks);
    CleanedLetterFeed feed({SinkOf(counter)});
    context.input.Read(feed);
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const NgramTable table = counter.Table(options.top);
    if (options.json) {
        WriteCommandOutput(context, NgramJson(table));
    } else if (options.csv) {
        WriteCommandOutput(context, NgramCsv(table));
    } else {
        // Only the list takes a decimal separator and passes through InOutputEncoding; the other
        // two forms are written as built.
        WriteCommandOutput(
            context,
            InOutputEncoding(context, RenderNgramList(table, DecimalSeparatorOf(context))));
    }
}

} // namespace letterstat::cli
