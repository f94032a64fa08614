#include "cli/formats/TextJsonWriter.h"

#include "cli/encoding/Encoding.h"
#include "cli/output/StdoutWriter.h"
#include "engine/kernels/Kernels.h"
#include "engine/text/ByteForms.h"
#include "engine/text/Windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace letterstat::cli {

namespace {

// The JSON string form of a byte is "\u001f" at the longest.
constexpr std::size_t LongestForm = 6;
// Bytes escaped into one reservation of the output buffer.
constexpr std::size_t EscapeChunkBytes = 4096;
constexpr std::size_t StoreSlack = 64;

std::string EscapedForm(unsigned char byte) {
    switch (byte) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (byte < 0x20) {
        static constexpr std::string_view Digits = "0123456789abcdef";
        return std::string("\\u00") + Digits[byte >> 4] + Digits[byte & 0x0F];
    }
    std::string form;
    AppendUtf8(form, Cp1252ToUnicode(byte));
    return form;
}

const ByteForms& JsonOfEveryByte() {
    static const ByteForms table = MakeByteForms(EscapedForm);
    return table;
}

constexpr std::uint64_t EveryByte = 0x0101010101010101;
constexpr std::uint64_t HighBits = EveryByte * 0x80;
static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");

// Whether some byte of the word equals the byte value.
constexpr std::uint64_t HasByte(std::uint64_t word, unsigned char value) {
    const std::uint64_t x = word ^ (EveryByte * value);
    return (x - EveryByte) & ~x & HighBits;
}

// The high bit of every byte that does not stand for itself in a JSON string: below the blank, a
// quote, a backslash or beyond ASCII. Borrows only mark bytes above a marked one, so the lowest
// mark is exact.
constexpr std::uint64_t NotPlain(std::uint64_t word) {
    const std::uint64_t belowBlank = (word - EveryByte * 0x20) & ~word & HighBits;
    return (word & HighBits) | belowBlank | HasByte(word, '"') | HasByte(word, '\\');
}

using ChunkEscaper = std::size_t (*)(const unsigned char* bytes, std::size_t n, char* dest);

// Plain bytes are copied eight at a time.
std::size_t EscapeByWords(const unsigned char* bytes, std::size_t n, char* dest) {
    return PutFormsByWords(JsonOfEveryByte(), bytes, n, dest, NotPlain);
}

#if LETTERSTAT_X86_KERNELS
std::size_t EscapeWide(const unsigned char* bytes, std::size_t n, char* dest) {
    return kernels::avx512vbmi::EscapeJson(JsonOfEveryByte(), bytes, n, dest);
}
#endif

ChunkEscaper FastestEscaper() {
    return PickKernel<ChunkEscaper>(EscapeByWords, nullptr, nullptr,
                                    LETTERSTAT_X86_KERNEL(EscapeWide));
}

} // namespace

TextJsonWriter::TextJsonWriter(StdoutWriter& output, Kernel kernel) : Output(output), Way(kernel) {}

void TextJsonWriter::Begin() {
    Output.Write("{\n  \"text\": \"");
}

void TextJsonWriter::Add(std::string_view piece) {
    static const ChunkEscaper fastest = FastestEscaper();
    const ChunkEscaper escape = Way == Kernel::Fastest ? fastest : EscapeByWords;
    while (!piece.empty()) {
        const std::string_view chunk = piece.substr(0, EscapeChunkBytes);
        piece.remove_prefix(chunk.size());
        char* const dest = Output.Reserve(chunk.size() * LongestForm + StoreSlack);
        Output.Commit(
            escape(reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size(), dest));
    }
}

void TextJsonWriter::End(Number length) {
    Output.Write("\",\n  \"length\": " + std::to_string(length) + "\n}\n");
}

} // namespace letterstat::cli
