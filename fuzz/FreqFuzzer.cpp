// AnalyzeFrequency (counts, shares, ranking) against the plain loops of the reference over one to
// three runs on one state, RankLetters on counters of any size with many ties, and FormatShare on
// any count up to its base against the exact quotient.
#include "FuzzCheck.h"
#include "engine/analysis/LetterFrequency.h"
#include "tests/literal/LiteralLetterFrequency.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace letterstat;

void RequireSameResult(const FrequencyResult& engine, const FrequencyResult& reference) {
    fuzz::Require(engine.Counts == reference.Counts, "Counts");
    fuzz::Require(engine.ShareTexts == reference.ShareTexts, "ShareTexts");
    fuzz::Require(engine.RankedLetters == reference.RankedLetters, "RankedLetters");
}

void CompareRuns(FuzzedDataProvider& in) {
    const char separator = in.ConsumeBool() ? ',' : in.ConsumeIntegral<char>();
    const int runs = in.ConsumeIntegralInRange(1, 3);
    AnalysisState engine;
    AnalysisState reference;
    for (int run = 1; run <= runs; ++run) {
        const std::string text =
            run < runs ? in.ConsumeRandomLengthString() : in.ConsumeRemainingBytesAsString();
        const FrequencyResult fast = AnalyzeFrequency(engine, text, separator);
        const FrequencyResult plain = literal::AnalyzeFrequency(reference, text, separator);
        RequireSameResult(fast, plain);
        fuzz::RequireSameState(engine, reference, false);
    }
}

// Small spreads give many equal counts; the widest reaches counts that no text in memory could.
void CompareRanking(FuzzedDataProvider& in) {
    const int bits = in.ConsumeIntegralInRange(1, 64);
    const Number mask = bits == 64 ? ~Number{0} : (Number{1} << bits) - 1;
    AnalysisState state;
    for (Number& count : state.LetterCounts) {
        count = in.ConsumeIntegral<Number>() & mask;
    }
    const auto counts = state.LetterCounts;
    fuzz::Require(RankLetters(counts) == literal::RankLetters(state), "RankLetters");
}

__extension__ using Wide = unsigned __int128;

// The share in hundredths of a percent as the text writes it: "mit " digits, separator, two
// digits " %".
Wide PrintedHundredths(const Text& share) {
    fuzz::Require(share.size() >= 10 && share.starts_with("mit ") && share.ends_with(" %"),
                  "share text form");
    Wide value = 0;
    for (std::size_t i = 4; i < share.size() - 2; ++i) {
        if (i == share.size() - 5) {
            continue;
        }
        fuzz::Require(share[i] >= '0' && share[i] <= '9', "share text digit");
        value = value * 10 + static_cast<unsigned>(share[i] - '0');
    }
    return value;
}

// The printed value is the exact count / base * 10000 rounded half up; within a hair of a half
// (1e-12 of a unit), the extended precision and the 18 digits may fall on either side.
void CompareShare(FuzzedDataProvider& in) {
    const auto base = in.ConsumeIntegralInRange<Number>(1, ~Number{0});
    const auto count = in.ConsumeIntegralInRange<Number>(0, base);
    const char separator = in.ConsumeIntegral<char>();
    const Wide printed = PrintedHundredths(FormatShare(count, base, separator));
    const Wide scaled = Wide{count} * 20000; // twice the exact value, times base
    const Wide lower = printed * 2 * base;   // twice the printed value, times base
    const Wide distance = lower > scaled ? lower - scaled : scaled - lower;
    const Wide slack = Wide{base} / 1'000'000'000'000 + 1;
    fuzz::Require(distance <= Wide{base} + slack, "share further than half a unit off");
    const bool exactHalf = scaled % base == 0 && (scaled / base) % 2 == 1;
    fuzz::Require(!exactHalf || lower > scaled, "exact half not rounded up");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
        CompareRuns(in);
        break;
    case 1:
        CompareRanking(in);
        break;
    default:
        CompareShare(in);
        break;
    }
    return 0;
}
