#pragma once

#include "engine/text/TextCleaning.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace letterstat {

// Input bytes cleaned at a time: their cleaned form (CleanedCapacity of them, 24 KiB) stays in
// the first-level cache, and is a small reservation in an output buffer.
inline constexpr std::size_t CleaningChunkBytes = 4096;

// Cleans the piece chunk by chunk straight into room that the caller reserves: reserve(n) gives
// room for n bytes, and take(letters, count) gets that room back with the count of letters
// written there, to work on them in place and commit them.
template <class Reserve, class Take>
void CleanInChunks(std::string_view piece, Reserve&& reserve, Take&& take) {
    for (std::size_t done = 0; done < piece.size(); done += CleaningChunkBytes) {
        const std::string_view chunk = piece.substr(done, CleaningChunkBytes);
        char* const room = reserve(CleanedCapacity(chunk.size()));
        take(room, CleanPiece(chunk, room));
    }
}

// Room for one cleaned chunk, for those who hand the letters on rather than keep them where they
// were cleaned.
class CleaningScratch {
public:
    // Cleans the piece chunk by chunk and hands each chunk's letters to take(std::string_view),
    // valid until take returns.
    template <class Take> void Clean(std::string_view piece, Take&& take) {
        CleanInChunks(
            piece, [this](std::size_t) { return Room.data(); },
            [&take](const char* letters, std::size_t n) { take(std::string_view(letters, n)); });
    }

private:
    std::array<char, CleanedCapacity(CleaningChunkBytes)> Room; // written before it is read
};

} // namespace letterstat
