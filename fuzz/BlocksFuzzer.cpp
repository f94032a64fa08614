// MakeFiveBlocks against the insertion loop of the reference.
#include "FuzzCheck.h"
#include "engine/analysis/FiveBlocks.h"
#include "tests/literal/LiteralFiveBlocks.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace letterstat;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AnalysisState engine;
    AnalysisState reference;
    const Text fast = MakeFiveBlocks(engine, text);
    const Text plain = literal::MakeFiveBlocks(reference, text);
    fuzz::Require(fast == plain, "blocks");
    // Passing true also compares ScanPos and LetterPos, so a faster MakeFiveBlocks must leave the
    // loop positions exactly where the insertion loop leaves them, besides returning the same
    // blocks and the same state texts and counts.
    fuzz::RequireSameState(engine, reference, true);
    return 0;
}
