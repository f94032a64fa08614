// The streamed parts on a text cut at places the fuzzer chooses: the cleaning, the blocks, the
// letter counts, the bigram collector, the UTF-8 decoder (and its check) and the JSON text writer
// give for the pieces what the whole-text operations (or the decoder and writer in one piece) give
// for the whole; the other targets check the whole-text operations against the reference loops.
#include "FuzzCheck.h"
#include "cli/encoding/Utf8Decoder.h"
#include "cli/formats/TextJsonWriter.h"
#include "cli/output/StdoutWriter.h"
#include "engine/analysis/BigramRanking.h"
#include "engine/analysis/FiveBlocks.h"
#include "engine/analysis/LetterFrequency.h"
#include "engine/counting/BigramCollector.h"
#include "engine/text/FiveBlockStream.h"
#include "engine/text/TextCleaning.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace letterstat;
using Pieces = std::vector<std::string_view>;

// The text cut at the given offsets into non-empty pieces, as the reader hands them on.
Pieces Cut(std::string_view text, std::vector<std::size_t> cuts) {
    for (std::size_t& cut : cuts) {
        cut %= text.size() + 1;
    }
    cuts.push_back(0);
    cuts.push_back(text.size());
    std::sort(cuts.begin(), cuts.end());
    Pieces pieces;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        if (cuts[i] > cuts[i - 1]) {
            pieces.push_back(text.substr(cuts[i - 1], cuts[i] - cuts[i - 1]));
        }
    }
    return pieces;
}

void CompareCleaning(const Pieces& pieces, std::string_view whole) {
    Text cleaned;
    for (const std::string_view piece : pieces) {
        std::string room(CleanedCapacity(piece.size()), '\0');
        cleaned.append(room.data(), CleanPiece(piece, room.data()));
    }
    AnalysisState wholeState;
    fuzz::Require(cleaned == NormalizeText(wholeState, whole), "cleaned pieces");
}

void CompareBlocks(const Pieces& pieces, std::string_view whole) {
    FiveBlockStream stream;
    Text blocks;
    for (const std::string_view piece : pieces) {
        std::string room(FiveBlockStream::Capacity(piece.size()), '\0');
        blocks.append(room.data(), stream.Add(piece, room.data()));
    }
    AnalysisState wholeState;
    fuzz::Require(blocks == MakeFiveBlocks(wholeState, whole), "blocked pieces");
    fuzz::Require(stream.Length() == blocks.size(), "length of the blocked pieces");
}

void CompareFrequency(const Pieces& pieces, std::string_view whole, char separator) {
    AnalysisState state;
    for (const std::string_view piece : pieces) {
        AddLetterCounts(state, piece);
    }
    state.CharTotal = whole.size();
    const FrequencyResult fast = FrequencyOf(state, separator);
    AnalysisState wholeState;
    const FrequencyResult plain = AnalyzeFrequency(wholeState, whole, separator);
    fuzz::Require(fast.Counts == plain.Counts, "counts of the pieces");
    fuzz::Require(fast.ShareTexts == plain.ShareTexts, "shares of the pieces");
    fuzz::Require(fast.RankedLetters == plain.RankedLetters, "ranking of the pieces");
}

void CompareBigrams(const Pieces& pieces, std::string_view whole) {
    BigramCollector collector;
    for (const std::string_view piece : pieces) {
        collector.Add(piece);
    }
    AnalysisState wholeState;
    const auto plain = RankBigrams(wholeState, whole);
    const auto fast = collector.Places();
    for (std::size_t i = 0; i < fast.size(); ++i) {
        fuzz::Require(fast[i].Bigram == plain[i].Bigram, "bigram of a place of the pieces");
        fuzz::Require(fast[i].Count == plain[i].Count, "count of a place of the pieces");
    }
    fuzz::Require(collector.Length() == whole.size(), "length of the bigram pieces");
}

struct PieceDecoding {
    Text text;
    std::optional<std::size_t> invalidOffset;
    std::size_t replaced = 0;
    bool operator==(const PieceDecoding&) const = default;
};

PieceDecoding DecodeInPieces(const Pieces& pieces) {
    cli::Utf8Decoder decoder;
    PieceDecoding decoded;
    for (const std::string_view piece : pieces) {
        std::string room(cli::Utf8Decoder::Capacity(piece.size()), '\0');
        decoded.text.append(room.data(), decoder.Decode(piece, room.data()));
    }
    decoder.Finish();
    decoded.invalidOffset = decoder.InvalidOffset();
    decoded.replaced = decoder.Replaced();
    return decoded;
}

// The first pass over a file only checks the pieces; it must find the same invalid offset.
std::optional<std::size_t> CheckInPieces(const Pieces& pieces) {
    cli::Utf8Decoder decoder;
    for (const std::string_view piece : pieces) {
        decoder.Check(piece);
    }
    decoder.Finish();
    return decoder.InvalidOffset();
}

// What the JSON text writer puts out for the pieces, read back from a file in memory. File and
// writer last for the whole run, since a fresh writer's buffer costs more than the rest of a run.
std::string JsonOfPieces(const Pieces& pieces) {
    static const int file = ::memfd_create("letterstat-fuzz", MFD_CLOEXEC);
    static cli::StdoutWriter output(file);
    fuzz::Require(file >= 0, "memfd_create");
    fuzz::Require(::ftruncate(file, 0) == 0 && ::lseek(file, 0, SEEK_SET) == 0, "empty the file");
    cli::TextJsonWriter json(output);
    json.Begin();
    for (const std::string_view piece : pieces) {
        json.Add(piece);
    }
    json.End(0);
    output.Flush();
    std::string written(static_cast<std::size_t>(::lseek(file, 0, SEEK_END)), '\0');
    fuzz::Require(::pread(file, written.data(), written.size(), 0) ==
                      static_cast<ssize_t>(written.size()),
                  "read back");
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<std::size_t> cuts(in.ConsumeIntegralInRange(0, 8));
    for (std::size_t& cut : cuts) {
        cut = in.ConsumeIntegral<std::uint16_t>();
    }
    const char separator = in.ConsumeBool() ? ',' : '.';
    const std::string whole = in.ConsumeRemainingBytesAsString();
    const Pieces pieces = Cut(whole, cuts);

    CompareCleaning(pieces, whole);
    CompareBlocks(pieces, whole);
    CompareFrequency(pieces, whole, separator);
    CompareBigrams(pieces, whole);
    const PieceDecoding decoded = DecodeInPieces({whole});
    fuzz::Require(DecodeInPieces(pieces) == decoded, "decoded pieces");
    fuzz::Require(CheckInPieces(pieces) == decoded.invalidOffset, "checked pieces");
    fuzz::Require(JsonOfPieces(pieces) == JsonOfPieces({whole}), "JSON text of the pieces");
    return 0;
}
