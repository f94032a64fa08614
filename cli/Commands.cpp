/*
 * Runs one of four commands on a text held in memory and returns its output or a refusal.
 * RunCommand creates the analysis state and lends it to the chosen handler, which has the text
 * analysed and formats the result as JSON or plain text. The lengths for JSON are read from that
 * state, so the analysis has to come before the formatting.
 */
#include "Commands.h"

#include "BigramList.h"
#include "BigramRanking.h"
#include "Encoding.h"
#include "FiveBlocks.h"
#include "FrequencyTable.h"
#include "JsonOutput.h"
#include "LetterFrequency.h"
#include "TextCleaning.h"

namespace letterstat::cli {

namespace {

CommandOutcome Refused() {
    return CommandOutcome{{}, EmptyInputMessage};
}

std::string TextOutput(const Options& options, const Text& text, Number length) {
    // The encoding and the closing newline apply to plain output only; TextJson receives neither.
    return options.json ? TextJson(text, length) : EncodeOutput(text, options.encoding) + '\n';
}

CommandOutcome Clean(const Options& options, AnalysisState& state, const Text& text) {
    // The original text is tested, not the cleaned one, so a text of spaces alone is accepted and
    // gives an empty result.
    if (text.empty()) {
        return Refused();
    }
    const Text& cleaned = NormalizeText(state, text);
    // The length reported is that of the cleaned text, in which an "ß" written as SS counts as
    // two.
    state.CharTotal = cleaned.size();
    return {TextOutput(options, cleaned, state.CharTotal), std::nullopt};
}

CommandOutcome Frequency(const Options& options, AnalysisState& state, const Text& text,
                         char decimalSeparator) {
    if (text.empty()) {
        return Refused();
    }
    const FrequencyResult result = AnalyzeFrequency(state, text, decimalSeparator);
    return {options.json ? FrequencyJson(result, state.CharTotal)
                         : RenderFrequencyTable(result, state.CharTotal, options.encoding),
            std::nullopt};
}

CommandOutcome Blocks(const Options& options, AnalysisState& state, const Text& text) {
    // Unlike Clean and Frequency, this handler and Bigrams do not refuse an empty text.
    const Text blocks = MakeFiveBlocks(state, text);
    return {TextOutput(options, blocks, state.TextLength), std::nullopt};
}

CommandOutcome Bigrams(const Options& options, AnalysisState& state, const Text& text) {
    const auto places = RankBigrams(state, text);
    return {options.json ? BigramJson(places, state.TextLength)
                         : RenderBigramList(places, options.encoding),
            std::nullopt};
}

} // namespace

CommandOutcome RunCommand(const Options& options, const Text& text, char decimalSeparator) {
    AnalysisState state;
    ClearLetterCounts(state);
    switch (options.command) {
    case Command::Clean:
        return Clean(options, state, text);
    case Command::Freq:
        return Frequency(options, state, text, decimalSeparator);
    case Command::Blocks:
        return Blocks(options, state, text);
    case Command::Bigrams:
        return Bigrams(options, state, text);
    }
    // Each case above returns, so this is reached only by a value that none of them names.
    return Refused();
}

} // namespace letterstat::cli
