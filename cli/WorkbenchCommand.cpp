/*
 * Turns the input into one HTML page about a substitution cipher. The cleaned letters are joined
 * once, and the letter counts, both n-gram rankings and the solver work from that same string.
 * Everything gathers in one data record that is rendered and written last, so an exception on the
 * way leaves no partial page from here.
 */
#include "Builtins.h"
#include "CleanedTexts.h"
#include "CliFailure.h"
#include "CommandOutput.h"
#include "GermanQuadgrams.h"
#include "InputReader.h"
#include "NgramCounter.h"
#include "Options.h"
#include "ReferenceOption.h"
#include "SubstitutionSolver.h"
#include "WorkbenchPage.h"

namespace letterstat::cli {

namespace {

// How many of the most frequent bigrams and trigrams the page lists.
constexpr std::size_t TopNgrams = 12;

std::vector<NgramCount> TopOf(const Text& letters, int n) {
    NgramCounter counter(n, false);
    counter.AddLetters(letters);
    counter.EndText();
    return counter.Ranked(TopNgrams);
}

} // namespace

void RunWorkbench(const CommandContext& context) {
    const Options& options = context.options;
    CleanedTexts input;
    context.input.Read(input);
    if (input.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    WorkbenchData data;
    data.Cipher = input.Joined();
    for (const char c : data.Cipher) {
        // Relies on the joined text holding capitals alone: 'C' lands in slot 2, while a byte
        // below 'A' would give a negative index.
        ++data.Counts[static_cast<unsigned char>(c) - 'A'];
    }
    data.Bigrams = TopOf(data.Cipher, 2);
    data.Trigrams = TopOf(data.Cipher, 3);
    data.Reference = ReferenceOfOption(options.reference);
    SubstitutionSettings settings;
    settings.Seed = options.seed;
    settings.Seconds = options.seconds;
    data.SolvedKey = SolveSubstitution(data.Cipher, GermanQuadgrams(), settings).Key;
    WriteCommandOutput(context, WorkbenchHtml(data));
}

} // namespace letterstat::cli
