/*
 * Cleans, decrypts, scores and writes a text as its pieces arrive, without holding the whole of
 * it. Each chunk passes through one reused scratch buffer, and the end of a file is passed on to
 * both the decryption and the quadgram score.
 */
#include "PlaintextStream.h"

#include "GermanQuadgrams.h"
#include "ResultFile.h"
#include "TextCleaning.h"

#include <utility>

namespace letterstat::cli {

namespace {

constexpr std::size_t ChunkBytes = 16384;

} // namespace

PlaintextStream::PlaintextStream(Decryption decrypt, std::function<void()> endText,
                                 ResultFile& file)
    : Decrypt(std::move(decrypt)), EndText(std::move(endText)), File(file),
      Quadgrams(GermanQuadgrams()),
      Scratch(std::make_unique_for_overwrite<char[]>(CleanedCapacity(ChunkBytes))) {}

void PlaintextStream::OnPiece(std::string_view piece) {
    // The buffer is sized for one chunk, so a piece of 40000 bytes is handled as 16384, 16384 and
    // 7232.
    for (std::size_t done = 0; done < piece.size(); done += ChunkBytes) {
        const std::size_t n = CleanPiece(piece.substr(done, ChunkBytes), Scratch.get());
        // Works in place: the view below shows plaintext only because this ran first.
        Decrypt(Scratch.get(), n);
        const std::string_view plain(Scratch.get(), n);
        Quadgrams.Add(plain);
        File.Write(plain);
    }
}

void PlaintextStream::OnFileEnd(const std::string&) {
    EndText();
    Quadgrams.EndText();
}

} // namespace letterstat::cli
