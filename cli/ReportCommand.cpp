/*
 * Gathers everything for the HTML report in a single pass over the input. One feed supplies the
 * letter tally and both n-gram counters and keeps the opening letters, so the results may only be
 * computed once Read has returned. Input without any characters ends in an error before anything
 * is written.
 */
#include "Builtins.h"
#include "CleanedLetterFeed.h"
#include "CliFailure.h"
#include "CommandOutput.h"
#include "InputReader.h"
#include "LetterStatistics.h"
#include "NgramCounter.h"
#include "Options.h"
#include "ReferenceOption.h"
#include "ReportHtml.h"

namespace letterstat::cli {

namespace {

constexpr std::size_t TopNgrams = 20;
constexpr std::size_t OpeningLetters = 80;

} // namespace

void RunReport(const CommandContext& context) {
    const ReferenceTable reference = ReferenceOfOption(context.options.reference);
    LetterTally tally;
    NgramCounter bigrams(2, false);
    // The second argument is the one RunNgrams fills from its blocks option; the report leaves it
    // off for both lengths.
    NgramCounter trigrams(3, false);
    CleanedLetterFeed feed({SinkOf(tally), SinkOf(bigrams), SinkOf(trigrams)}, OpeningLetters);
    context.input.Read(feed);
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const ReportData data{ComputeLetterStatistics(tally, reference), bigrams.Table(TopNgrams),
                          trigrams.Table(TopNgrams), feed.Opening(), context.options.files};
    WriteCommandOutput(context, ReportHtml(data, DecimalSeparatorOf(context)));
}

} // namespace letterstat::cli
