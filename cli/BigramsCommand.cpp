/*
 * Reads the whole input into a bigram collector, then writes the resulting places as CSV, JSON or
 * a list. BigramInput passes the reader's pieces on and ignores file ends, so the collector is not
 * told where one file stops and the next begins.
 */
#include "BigramCollector.h"
#include "BigramList.h"
#include "Builtins.h"
#include "CsvOutput.h"
#include "InputReader.h"
#include "JsonOutput.h"
#include "OutputWriter.h"
#include "TextConsumer.h"

namespace letterstat::cli {

namespace {

// Hands the pieces to the bigram collector.
class BigramInput final : public TextConsumer {
public:
    explicit BigramInput(BigramCollector& collector) : Collector(collector) {}

    void OnPiece(std::string_view piece) override { Collector.Add(piece); }
    void OnFileEnd(const std::string&) override {}
    bool WritesWhileReading() const override { return false; }

private:
    // Only a reference, so the collector must outlive this object.
    BigramCollector& Collector;
};

} // namespace

void RunBigrams(const CommandContext& context) {
    BigramCollector collector;
    BigramInput input(collector);
    context.input.Read(input);
    const auto places = collector.Places();
    const Options& options = context.options;
    // CSV is tested first and wins if both flags are set.
    if (options.csv) {
        context.output.Write(BigramCsv(places));
    } else if (options.json) {
        context.output.Write(BigramJson(places, collector.Length()));
    } else {
        context.output.Write(RenderBigramList(places, options.encoding));
    }
}

} // namespace letterstat::cli
