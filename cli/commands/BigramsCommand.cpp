/*
 * Counts the bigrams of the input as it streams in and writes the ranking once reading is over.
 * The reader hands each piece to BigramInput, which passes it on unchanged to the collector owned
 * by RunBigrams.
 */
#include "cli/commands/Builtins.h"
#include "cli/formats/BigramList.h"
#include "cli/formats/CommandJson.h"
#include "cli/formats/CsvTables.h"
#include "cli/input/InputReader.h"
#include "cli/input/TextConsumer.h"
#include "cli/output/StdoutWriter.h"
#include "engine/counting/BigramCollector.h"

namespace letterstat::cli {

namespace {

// Hands the pieces to the bigram collector.
class BigramInput final : public TextConsumer {
public:
    explicit BigramInput(BigramCollector& collector) : Collector(collector) {}

    void OnPiece(std::string_view piece) override { Collector.Add(piece); }
    void OnFileEnd(const std::string&) override {}
    // False holds because RunBigrams writes only after Read has returned.
    bool WritesWhileReading() const override { return false; }

private:
    BigramCollector& Collector;
};

} // namespace

void RunBigrams(const CommandContext& context) {
    BigramCollector collector;
    BigramInput input(collector);
    context.input.Read(input);
    // Nothing here refuses an empty input, unlike freq: the result is then written from a
    // collector that was given no text.
    const auto places = collector.Places();
    const Options& options = context.options;
    if (options.csv) {
        context.output.Write(BigramCsv(places));
    } else if (options.json) {
        context.output.Write(BigramJson(places, collector.Length()));
    } else {
        context.output.Write(RenderBigramList(places, options.encoding));
    }
}

} // namespace letterstat::cli
