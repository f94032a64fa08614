/*
 * Draws the letter statistics of the input as an SVG document. The text runs through a cleaning
 * feed into a tally, whose counts are set against the reference table and then drawn.
 */
#include "Builtins.h"
#include "CleanedLetterFeed.h"
#include "CliFailure.h"
#include "CommandOutput.h"
#include "InputReader.h"
#include "LetterChartSvg.h"
#include "LetterStatistics.h"
#include "Options.h"
#include "ReferenceOption.h"

namespace letterstat::cli {

void RunChart(const CommandContext& context) {
    // Resolved first, so that a failure here comes before any input is consumed.
    const ReferenceTable reference = ReferenceOfOption(context.options.reference);
    LetterTally tally;
    CleanedLetterFeed feed({SinkOf(tally)});
    context.input.Read(feed);
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const LetterStatistics statistics = ComputeLetterStatistics(tally, reference);
    WriteCommandOutput(context,
                       SvgDocument(LetterChartSvg(statistics, DecimalSeparatorOf(context))));
}

} // namespace letterstat::cli
