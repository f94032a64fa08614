#include "engine/text/ChunkedCleaning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace letterstat {
namespace {

// Every byte in turn, so that digits, umlauts and dropped bytes fall on every chunk boundary.
std::string EveryByte(std::size_t length) {
    std::string text(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        text[i] = static_cast<char>((i * 7) % 256);
    }
    return text;
}

std::string CleanedWhole(std::string_view text) {
    std::string room(CleanedCapacity(text.size()), '\0');
    room.resize(CleanPiece(text, room.data()));
    return room;
}

constexpr std::size_t Lengths[] = {0,
                                   1,
                                   CleaningChunkBytes - 1,
                                   CleaningChunkBytes,
                                   CleaningChunkBytes + 1,
                                   3 * CleaningChunkBytes + 5};

// Cleaned into room reserved at the end of a buffer, as in an output writer: each chunk asks for
// the room its own bytes need, no more than a whole chunk's, and is committed where it was cleaned.
TEST(ChunkedCleaningTest, CleansIntoTheReservedRoomChunkByChunk) {
    for (const std::size_t length : Lengths) {
        const std::string text = EveryByte(length);
        std::vector<char> buffer;
        std::size_t used = 0;
        std::size_t chunks = 0;
        char* reserved = nullptr;
        CleanInChunks(
            text,
            [&](std::size_t room) {
                EXPECT_LE(room, CleanedCapacity(CleaningChunkBytes));
                buffer.resize(used + room, '#');
                reserved = buffer.data() + used;
                return reserved;
            },
            [&](char* letters, std::size_t n) {
                EXPECT_EQ(letters, reserved);
                used += n;
                ++chunks;
            });
        EXPECT_EQ(std::string(buffer.data(), used), CleanedWhole(text)) << length;
        EXPECT_EQ(chunks, (length + CleaningChunkBytes - 1) / CleaningChunkBytes) << length;
    }
}

TEST(ChunkedCleaningTest, ScratchHandsOnTheLettersOfEachChunk) {
    CleaningScratch scratch;
    for (const std::size_t length : Lengths) {
        const std::string text = EveryByte(length);
        std::string joined;
        std::vector<std::size_t> sizes;
        scratch.Clean(text, [&](std::string_view letters) {
            joined += letters;
            sizes.push_back(letters.size());
        });
        EXPECT_EQ(joined, CleanedWhole(text)) << length;
        // A chunk is cleaned alone: the letters of its bytes and no others.
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            const std::string_view chunk =
                std::string_view(text).substr(k * CleaningChunkBytes, CleaningChunkBytes);
            EXPECT_EQ(sizes[k], CleanedWhole(chunk).size()) << length << " " << k;
        }
    }
}

} // namespace
} // namespace letterstat
