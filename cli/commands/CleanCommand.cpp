#include "cli/commands/Builtins.h"
#include "cli/formats/TextJsonWriter.h"
#include "cli/input/CleanedLetterFeed.h"
#include "cli/input/CleanedOutput.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultTarget.h"

namespace letterstat::cli {

namespace {

// The cleaned text as a JSON string, escaped as it comes; the document starts with the first
// piece, so that nothing is written for an empty input.
void WriteCleanedJson(const CommandContext& context) {
    TextJsonWriter json(context.output);
    bool begun = false;
    Number length = 0;
    const LetterSink toJson{[&](std::string_view letters) {
                                if (!begun) {
                                    json.Begin();
                                    begun = true;
                                }
                                json.Add(letters);
                                length += letters.size();
                            },
                            [] {}, true};
    CleanedLetterFeed feed({toJson});
    context.input.Read(feed);
    if (feed.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    json.End(length);
}

} // namespace

// The cleaned text holds capitals only, the same in both encodings.
void RunClean(const CommandContext& context) {
    if (context.options.json) {
        WriteCleanedJson(context);
        return;
    }
    ResultTarget target(context);
    CleanedOutput cleaned(target);
    context.input.Read(cleaned);
    if (cleaned.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    target.Write("\n");
    target.Finish();
}

} // namespace letterstat::cli
