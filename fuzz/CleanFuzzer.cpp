// NormalizeText against the cleaning loop of the reference, on plain input and on input that is a
// part of the state's own texts.
#include "FuzzCheck.h"
#include "engine/text/TextCleaning.h"
#include "tests/literal/LiteralTextCleaning.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string_view>

namespace {

using namespace letterstat;

enum class Source { Plain, WorkText, CleanedText };

// The input as a view: the bytes themselves, or a part of a text the state already holds.
std::string_view Input(AnalysisState& state, Source source, std::size_t from, std::size_t length,
                       std::string_view bytes) {
    if (source == Source::Plain) {
        return bytes;
    }
    const Text& own = source == Source::WorkText ? state.WorkText : state.CleanedText;
    return std::string_view(own).substr(std::min(from, own.size()), length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto source = static_cast<Source>(in.ConsumeIntegralInRange(0, 2));
    const auto from = in.ConsumeIntegral<std::uint16_t>();
    const auto length = in.ConsumeIntegral<std::uint16_t>();
    const std::string first = in.ConsumeRandomLengthString();
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    AnalysisState engine;
    AnalysisState reference;
    engine.WorkText = reference.WorkText = bytes;
    engine.CleanedText = reference.CleanedText = first;
    const Text& cleaned = NormalizeText(engine, Input(engine, source, from, length, bytes));
    literal::NormalizeText(reference, Input(reference, source, from, length, bytes));
    fuzz::Require(&cleaned == &engine.CleanedText, "result is not CleanedText");
    fuzz::RequireSameState(engine, reference, true);
    return 0;
}
