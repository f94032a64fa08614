/*
 * Draws the letter shares of the input beside those of a reference table as an SVG document. The
 * letters are tallied while the input is read, and the statistics are computed once from the
 * finished tally.
 */
#include "cli/charts/LetterChartSvg.h"
#include "cli/commands/Builtins.h"
#include "cli/input/CleanedLetterFeed.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/options/ReferenceOption.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "engine/statistics/LetterStatistics.h"

namespace letterstat::cli {

void RunChart(const CommandContext& context) {
    const ReferenceTable reference = ReferenceOfOption(context.options.reference);
    LetterTally tally;
    CleanedLetterFeed feed({SinkOf(tally)});
    context.input.Read(feed);
    // This counts characters, not letters.
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const LetterStatistics statistics = ComputeLetterStatistics(tally, reference);
    WriteResult(context, SvgDocument(LetterChartSvg(statistics, DecimalSeparatorOf(context))));
}

} // namespace letterstat::cli
