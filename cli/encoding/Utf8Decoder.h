#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace letterstat::cli {

// Which way a text kernel goes: the fastest that the processor runs, or the plain one that every
// processor runs; the tests hold the two to each other.
enum class Kernel { Fastest, Plain };

// Decodes UTF-8 that arrives in pieces into Windows-1252. A sequence cut between two pieces is
// carried over to the next; a character that Windows-1252 lacks becomes one "?". A byte-order
// mark at the very start of the input is dropped (one elsewhere is a "?"). Decoding stops for good
// at the first invalid sequence; its offset counts every byte of the input, the mark included.
class Utf8Decoder {
public:
    explicit Utf8Decoder(Kernel kernel = Kernel::Fastest) : Way(kernel) {}

    // Room that Decode needs for a piece of n bytes: at most one byte per byte, and slack for
    // whole 64-byte stores.
    static constexpr std::size_t Capacity(std::size_t n) { return n + 64; }

    // Decodes the piece into dest (room for Capacity(piece.size())); returns the bytes written,
    // which stop before an invalid sequence.
    std::size_t Decode(std::string_view piece, char* dest);

    // Checks the piece as Decode would decode it, without writing or counting anything.
    void Check(std::string_view piece);

    // Marks the end of the input: a sequence still carried is cut off and so invalid.
    void Finish();

    // 0-based offset in the whole input of the first invalid sequence, once one is found.
    std::optional<std::size_t> InvalidOffset() const { return Invalid; }

    // Characters outside Windows-1252 read as "?" so far.
    std::size_t Replaced() const { return ReplacedCount; }

private:
    template <bool Writes> std::size_t Run(std::string_view piece, char* dest);
    std::size_t DecodeCarried(std::string_view& piece, char* dest);
    void Put(char32_t character, char*& dest);
    void PutUnlessOpeningMark(char32_t character, std::size_t start, char*& dest);

    Kernel Way;
    std::optional<std::size_t> Invalid;
    std::size_t ReplacedCount = 0;
    std::size_t Offset = 0; // offset in the whole input of the next byte to decode
    std::array<unsigned char, 4> Carried{};
    std::size_t CarriedLength = 0;
};

} // namespace letterstat::cli
