/*
 * Builds an HTML page for working on a substitution cipher. It holds the whole cleaned input as
 * one text, counts its letters, bigrams and trigrams, and stores the key found by a solver beside
 * them. The page is written only after that search has returned.
 */
#include "cli/commands/Builtins.h"
#include "cli/input/CleanedTexts.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/options/ReferenceOption.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "cli/pages/WorkbenchPage.h"
#include "engine/solvers/SubstitutionSolver.h"
#include "engine/counting/NgramCounter.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/words/GermanWords.h"

namespace letterstat::cli {

namespace {

// How many of the most frequent bigrams and trigrams the page lists.
constexpr std::size_t TopNgrams = 12;

// The text is fed as one piece and ended once, so with joined input the n-grams also run across
// the joins between files.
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
    // Indexing by the distance from 'A' relies on the cleaned text holding capitals A to Z only; a
    // 'C' raises Counts[2].
    for (const char c : data.Cipher) {
        ++data.Counts[static_cast<unsigned char>(c) - 'A'];
    }
    data.Bigrams = TopOf(data.Cipher, 2);
    data.Trigrams = TopOf(data.Cipher, 3);
    data.Reference = ReferenceOfOption(options.reference);
    SubstitutionSettings settings;
    settings.Seed = options.seed;
    settings.Seconds = options.seconds.value_or(settings.Seconds);
    data.SolvedKey = SolveSubstitution(data.Cipher, GermanQuadgrams(), GermanWords(), settings).Key;
    WriteResult(context, WorkbenchHtml(data));
}

} // namespace letterstat::cli
