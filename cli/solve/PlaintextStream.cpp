#include "cli/solve/PlaintextStream.h"

#include "cli/output/ResultTarget.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/text/TextCleaning.h"

#include <utility>

namespace letterstat::cli {

namespace {

// Small beside the output buffer, so that the room reserved for a chunk rarely forces a write.
constexpr std::size_t ChunkBytes = 4096;

} // namespace

PlaintextStream::PlaintextStream(Decryption decrypt, std::function<void()> endText,
                                 ResultTarget& file)
    : Decrypt(std::move(decrypt)), EndText(std::move(endText)), File(file),
      Quadgrams(GermanQuadgrams()) {}

// Each chunk is cleaned where it is to be written, and decrypted and scored there.
void PlaintextStream::OnPiece(std::string_view piece) {
    for (std::size_t done = 0; done < piece.size(); done += ChunkBytes) {
        const std::string_view chunk = piece.substr(done, ChunkBytes);
        char* const letters = File.Reserve(CleanedCapacity(chunk.size()));
        const std::size_t n = CleanPiece(chunk, letters);
        Decrypt(letters, n);
        Quadgrams.AddCapitals(std::string_view(letters, n));
        File.Commit(n);
    }
}

void PlaintextStream::OnFileEnd(const std::string&) {
    EndText();
    Quadgrams.EndText();
}

} // namespace letterstat::cli
