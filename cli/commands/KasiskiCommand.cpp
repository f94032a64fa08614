/*
 * Looks for repeated letter sequences in the cleaned input and writes them with the distances
 * between them. The letters are gathered and joined before the examination, which needs the text
 * as a whole.
 */
#include "cli/commands/Builtins.h"
#include "cli/formats/CsvTables.h"
#include "cli/formats/KasiskiText.h"
#include "cli/formats/StatisticsJson.h"
#include "cli/input/CleanedTexts.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "engine/statistics/KasiskiExamination.h"

#include <string>

namespace letterstat::cli {

void RunKasiski(const CommandContext& context) {
    const Options& options = context.options;
    CleanedTexts texts;
    context.input.Read(texts);
    if (texts.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const Text letters = texts.Joined();
    // The limit depends on the sequence length, so it is asked for with the same -n value the
    // examination gets. The test comes first, so that a text over the limit is refused before that
    // work begins; a text exactly at the limit passes.
    if (letters.size() > KasiskiLetterLimit(options.ngramLength)) {
        throw CliFailure("Der Text ist für kasiski -n " + std::to_string(options.ngramLength) +
                         " zu lang: höchstens " +
                         std::to_string(KasiskiLetterLimit(options.ngramLength)) + " Buchstaben.");
    }
    const KasiskiResult result =
        ExamineKasiski(letters, options.ngramLength, options.top, options.maxPeriod);
    if (options.json) {
        WriteResult(context, KasiskiJson(result));
    } else if (options.csv) {
        WriteResult(context, KasiskiCsv(result));
    } else {
        WriteResult(context, InOutputEncoding(context, RenderKasiski(result)));
    }
}

} // namespace letterstat::cli
