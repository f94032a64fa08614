/*
 * Decodes UTF-8 arriving in arbitrary pieces into Windows-1252, one output byte per character. A
 * sequence cut off by the end of a piece waits in Carried until later Decode calls complete it.
 * Finish must follow the last piece, since only then is it certain that a waiting sequence stays
 * incomplete. The first malformed sequence sets Invalid to its position in the whole input, and
 * from then on Decode yields nothing.
 */
#include "Utf8Decoder.h"

#include "Windows1252.h"

#include <cstdint>
#include <cstring>

namespace letterstat::cli {

namespace {

constexpr unsigned char ContinuationLow = 0x80;
constexpr unsigned char ContinuationHigh = 0xBF;
constexpr std::uint64_t HighBits = 0x8080808080808080;

struct SequenceShape {
    std::size_t length = 0;                      // 0: the byte cannot start a sequence
    unsigned char secondLow = ContinuationLow;   // allowed range of the second byte, which rules
    unsigned char secondHigh = ContinuationHigh; // out overlong forms, surrogates and > U+10FFFF
};

SequenceShape ShapeOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, ContinuationHigh};
    }
    // Must come before the range 0xE1 to 0xEF, which contains it, or encoded surrogates would
    // pass.
    if (lead == 0xED) {
        return {3, ContinuationLow, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3};
    }
    if (lead == 0xF0) {
        return {4, 0x90, ContinuationHigh};
    }
    if (lead == 0xF4) {
        return {4, ContinuationLow, 0x8F};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4};
    }
    // Reached by 0x80 to 0xC1 and from 0xF5 up: continuation bytes, leads of overlong forms and
    // leads beyond U+10FFFF.
    return {};
}

enum class SequenceStatus { Complete, Short, Invalid };

struct Sequence {
    SequenceStatus status = SequenceStatus::Invalid;
    char32_t character = 0;
    std::size_t length = 0;
};

// The sequence at the start of the available bytes: complete, a valid start that the bytes cut
// off, or invalid.
Sequence ReadSequence(const unsigned char* bytes, std::size_t available) {
    const SequenceShape shape = ShapeOf(bytes[0]);
    if (shape.length == 0) {
        return {};
    }
    static constexpr unsigned char LeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The mask keeps the payload bits of the lead. For E2 82 AC these are 2, then 0x82 after the
    // second byte and 0x20AC, the euro sign, after the third.
    char32_t character = bytes[0] & LeadMask[shape.length];
    for (std::size_t i = 1; i < shape.length; ++i) {
        // Checked byte by byte, so a bad start is found without waiting for the rest: E0 80 is
        // invalid at once, while E0 A0 is merely short.
        if (i == available) {
            return {SequenceStatus::Short, 0, 0};
        }
        const unsigned char low = i == 1 ? shape.secondLow : ContinuationLow;
        const unsigned char high = i == 1 ? shape.secondHigh : ContinuationHigh;
        if (bytes[i] < low || bytes[i] > high) {
            return {};
        }
        character = (character << 6) | (bytes[i] & 0x3F);
    }
    return {SequenceStatus::Complete, character, shape.length};
}

} // namespace

void Utf8Decoder::Put(char32_t character, char*& dest) {
    // Either branch writes exactly one byte, so the output never grows longer than the input.
    if (const auto byte = UnicodeToCp1252(character)) {
        *dest++ = static_cast<char>(*byte);
    } else {
        *dest++ = '?';
        ++ReplacedCount;
    }
}

// Completes the carried sequence with the first bytes of the piece and removes them from it.
std::size_t Utf8Decoder::DecodeCarried(std::string_view& piece, char* dest) {
    const std::size_t needed = ShapeOf(Carried[0]).length;
    // Takes no more than the sequence lacks: with E2 82 carried, one byte. A tiny piece may supply
    // less, and the sequence then stays carried.
    const std::size_t taken = std::min(needed - CarriedLength, piece.size());
    std::memcpy(Carried.data() + CarriedLength, piece.data(), taken);
    const Sequence sequence = ReadSequence(Carried.data(), CarriedLength + taken);
    if (sequence.status == SequenceStatus::Invalid) {
        // Offset already includes the carried bytes: with Offset 10 and 2 of them, the sequence
        // began at 8.
        Invalid = Offset - CarriedLength;
        return 0;
    }
    piece.remove_prefix(taken);
    Offset += taken;
    if (sequence.status == SequenceStatus::Short) {
        CarriedLength += taken;
        return 0;
    }
    CarriedLength = 0;
    char* out = dest;
    Put(sequence.character, out);
    return static_cast<std::size_t>(out - dest);
}

std::size_t Utf8Decoder::Decode(std::string_view piece, char* dest) {
    if (Invalid) {
        return 0;
    }
    char* out = dest;
    // Has to run first, because the piece begins in the middle of that character.
    if (CarriedLength > 0) {
        out += DecodeCarried(piece, out);
        if (Invalid || CarriedLength > 0) {
            return static_cast<std::size_t>(out - dest);
        }
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t n = piece.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + sizeof(std::uint64_t) <= n) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            // No high bit set means eight ASCII bytes, which are the same in Windows-1252 and can
            // be copied at once. The store fits in a buffer as long as the piece, since the output
            // position never passes the input position.
            if ((word & HighBits) == 0) {
                std::memcpy(out, &word, sizeof word);
                out += sizeof word;
                i += sizeof word;
                continue;
            }
        }
        if (bytes[i] < 0x80) {
            *out++ = static_cast<char>(bytes[i++]);
            continue;
        }
        const Sequence sequence = ReadSequence(bytes + i, n - i);
        if (sequence.status == SequenceStatus::Invalid) {
            // The index counts from the end of any carried sequence, and DecodeCarried has
            // advanced Offset by the same bytes.
            Invalid = Offset + i;
            return static_cast<std::size_t>(out - dest);
        }
        if (sequence.status == SequenceStatus::Short) {
            // At most three bytes, as a sequence has no more than four and at least one is
            // lacking.
            CarriedLength = n - i;
            std::memcpy(Carried.data(), bytes + i, CarriedLength);
            i = n;
            break;
        }
        Put(sequence.character, out);
        i += sequence.length;
    }
    // Includes the bytes just carried; the position calculations for a carried sequence subtract
    // them again.
    Offset += n;
    return static_cast<std::size_t>(out - dest);
}

void Utf8Decoder::Finish() {
    if (!Invalid && CarriedLength > 0) {
        Invalid = Offset - CarriedLength;
        CarriedLength = 0;
    }
}

} // namespace letterstat::cli
