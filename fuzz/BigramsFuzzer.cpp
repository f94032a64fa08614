// RankBigrams against the quadratic collection and the exchange selection of the reference, on
// raw bytes and on texts over a few neighbouring byte values (around the marker "?", say), where
// ties and long runs of equal counts are the rule.
#include "FuzzCheck.h"
#include "engine/analysis/BigramRanking.h"
#include "tests/literal/LiteralBigramRanking.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace letterstat;
    FuzzedDataProvider in(data, size);
    const bool raw = in.ConsumeBool();
    const auto span = in.ConsumeIntegralInRange(1, 30);
    const auto lowest = in.ConsumeIntegralInRange(0, 256 - span);
    Text text = in.ConsumeRemainingBytesAsString();
    if (!raw) {
        for (char& c : text) {
            c = static_cast<char>(lowest + static_cast<unsigned char>(c) % span);
        }
    }
    AnalysisState engine;
    AnalysisState reference;
    const auto fast = RankBigrams(engine, text);
    const auto plain = literal::RankBigrams(reference, text);
    for (std::size_t i = 0; i < fast.size(); ++i) {
        fuzz::Require(fast[i].Bigram == plain[i].Bigram, "bigram of a place");
        fuzz::Require(fast[i].Count == plain[i].Count, "count of a place");
    }
    fuzz::RequireSameState(engine, reference, true);
    return 0;
}
