/*
 * Turns the letter counts of a corpus into a reference table, written as JSON or CSV. The feed
 * fills CorpusCounts, the counts become shares, and the table takes its name from the input files.
 */
#include "cli/commands/Builtins.h"
#include "cli/formats/CsvTables.h"
#include "cli/formats/StatisticsJson.h"
#include "cli/input/CleanedLetterFeed.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "engine/statistics/ReferenceTable.h"

namespace letterstat::cli {

namespace {

// The counts of the letters A to Z, nothing else.
class CorpusCounts {
public:
    void AddLetters(std::string_view letters) {
        for (const char c : letters) {
            if (c >= 'A' && c <= 'Z') {
                // The test above keeps the index from 0 to 25; 'C' raises Counts[2].
                ++Counts[c - 'A'];
            }
        }
    }
    // Single letters do not span two texts, so the end of one changes nothing.
    void EndText() {}

    std::array<Number, LetterCount> Counts{};
};

// The name of the table: the files of the corpus.
std::string CorpusName(const std::vector<std::string>& files) {
    // The files "a.txt" and "-" give "a.txt, Standardeingabe"; an empty list gives
    // "Standardeingabe" alone.
    std::string name;
    for (const std::string& file : files) {
        name += (name.empty() ? "" : ", ") + (file == "-" ? std::string("Standardeingabe") : file);
    }
    return name.empty() ? std::string("Standardeingabe") : name;
}

} // namespace

void RunReference(const CommandContext& context) {
    const Options& options = context.options;
    CorpusCounts counts;
    CleanedLetterFeed feed({SinkOf(counts)});
    context.input.Read(feed);
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    const auto shares = SharesOfCounts(counts.Counts);
    // An input can have characters and still no letters, which gives no shares to divide out, so
    // this case needs its own refusal.
    if (!shares) {
        throw CliFailure("Der Text enthält keine Buchstaben; aus ihm lässt sich keine "
                         "Referenztabelle machen.");
    }
    const ReferenceTable table{CorpusName(options.files), *shares};
    Number letters = 0;
    for (const Number count : counts.Counts) {
        letters += count;
    }
    WriteResult(context,
                options.csv ? ReferenceCsv(counts.Counts, table) : ReferenceJson(table, letters));
}

} // namespace letterstat::cli
