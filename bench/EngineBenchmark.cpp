/*
 * Times the engine's text commands and, under names beginning with Reference, their counterparts
 * from tests/literal, with a plain memcpy for comparison. Where a command has such a counterpart,
 * a function template takes either one as its argument, so both run through the same loop. The
 * input comes from RawText or CleanText before the timed loop starts, and Finish turns the
 * iterations into a byte rate after it. The registrations at the end give each benchmark its text
 * sizes.
 */
#include "GermanLikeText.h"
#include "engine/analysis/BigramRanking.h"
#include "engine/analysis/FiveBlocks.h"
#include "engine/analysis/LetterFrequency.h"
#include "engine/text/TextCleaning.h"
#include "tests/literal/LiteralBigramRanking.h"
#include "tests/literal/LiteralFiveBlocks.h"
#include "tests/literal/LiteralLetterFrequency.h"
#include "tests/literal/LiteralTextCleaning.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>

namespace letterstat::bench {
namespace {

constexpr std::int64_t SampleSize = 6642;
constexpr std::int64_t TableLimit = 64001;
constexpr std::int64_t LargeSize = 1000000;

// The raw text that cleaning starts from, of exactly the given length.
const Text& RawText(std::size_t length) {
    // Filled once per length and kept for the whole run, so later benchmarks of that size skip the
    // generation. Map nodes stay put when others are added, so references already handed out
    // remain valid.
    static std::map<std::size_t, Text> texts;
    auto [it, added] = texts.try_emplace(length);
    if (added) {
        it->second = GermanLikeText(length);
    }
    return it->second;
}

// A cleaned text of exactly the given length: what the other commands normally work on.
const Text& CleanText(std::size_t length) {
    static std::map<std::size_t, Text> texts;
    auto [it, added] = texts.try_emplace(length);
    if (added) {
        AnalysisState state;
        // The cut drops what goes beyond length if cleaning makes the text longer.
        it->second = NormalizeText(state, GermanLikeText(length)).substr(0, length);
    }
    return it->second;
}

std::size_t SizeOf(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// Belongs after the loop, when iterations() holds the number of runs: 1000 runs at 6642 bytes
// count as 6642000 bytes.
void Finish(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void Memcpy(benchmark::State& state) {
    const Text& source = CleanText(SizeOf(state));
    // Allocated outside the loop, so that only the copy is timed.
    Text target(source.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        // Without these two calls the compiler could drop the copy, since nothing reads target.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    Finish(state);
}

template <const Text& (*Clean)(AnalysisState&, std::string_view)>
void Cleaning(benchmark::State& state) {
    const Text& input = RawText(SizeOf(state));
    AnalysisState analysis;
    for (auto _ : state) {
        // Handing over the pointer of the returned reference keeps the call alive without copying
        // the text.
        benchmark::DoNotOptimize(Clean(analysis, input).data());
    }
    Finish(state);
}

template <void (*Count)(AnalysisState&)> void Counting(benchmark::State& state) {
    AnalysisState analysis;
    // Count takes no text argument, so the state must hold the text and its length before the
    // loop.
    analysis.WorkText = CleanText(SizeOf(state));
    analysis.TextLength = analysis.WorkText.size();
    for (auto _ : state) {
        Count(analysis);
        benchmark::DoNotOptimize(analysis.LetterCounts.data());
    }
    Finish(state);
}

void Frequency(benchmark::State& state) {
    const Text& text = CleanText(SizeOf(state));
    AnalysisState analysis;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyzeFrequency(analysis, text, ','));
    }
    Finish(state);
}

template <Text (*Blocks)(AnalysisState&, std::string_view)> void Blocking(benchmark::State& state) {
    const Text& text = CleanText(SizeOf(state));
    AnalysisState analysis;
    for (auto _ : state) {
        // Blocks returns its text by value, so building and freeing the result counts in the time.
        benchmark::DoNotOptimize(Blocks(analysis, text));
    }
    Finish(state);
}

template <std::array<BigramPlace, BigramPlaceCount> (*Rank)(AnalysisState&, std::string_view)>
void Bigrams(benchmark::State& state) {
    const Text& text = CleanText(SizeOf(state));
    AnalysisState analysis;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rank(analysis, text));
    }
    Finish(state);
}

void AllSizes(benchmark::internal::Benchmark* b) {
    b->Arg(SampleSize)->Arg(TableLimit)->Arg(LargeSize);
}

// For the Reference versions, which are not run at LargeSize.
void TableSizes(benchmark::internal::Benchmark* b) {
    b->Arg(SampleSize)->Arg(TableLimit);
}

BENCHMARK(Memcpy)->Apply(AllSizes);
BENCHMARK(Cleaning<NormalizeText>)->Name("NormalizeText")->Apply(AllSizes);
BENCHMARK(Cleaning<literal::NormalizeText>)->Name("ReferenceNormalizeText")->Apply(TableSizes);
BENCHMARK(Counting<CountLetters>)->Name("CountLetters")->Apply(AllSizes);
BENCHMARK(Counting<literal::CountLetters>)->Name("ReferenceCountLetters")->Apply(TableSizes);
BENCHMARK(Frequency)->Name("AnalyzeFrequency")->Apply(AllSizes);
BENCHMARK(Blocking<MakeFiveBlocks>)->Name("MakeFiveBlocks")->Apply(AllSizes);
BENCHMARK(Blocking<literal::MakeFiveBlocks>)->Name("ReferenceMakeFiveBlocks")->Apply(TableSizes);
BENCHMARK(Bigrams<RankBigrams>)->Name("RankBigrams")->Apply(AllSizes);
BENCHMARK(Bigrams<literal::RankBigrams>)
    ->Name("ReferenceRankBigrams")
    ->Arg(SampleSize)
    ->Unit(benchmark::kMillisecond);
// Registered apart from the smaller size to fix this one at a single iteration; otherwise the
// library would choose the number of repetitions itself.
BENCHMARK(Bigrams<literal::RankBigrams>)
    ->Name("ReferenceRankBigrams")
    ->Arg(TableLimit)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace letterstat::bench

BENCHMARK_MAIN();
