#include "TextJsonWriter.h"

#include "Encoding.h"
#include "OutputWriter.h"
#include "Windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace letterstat::cli {

namespace {

// The JSON string form of a byte in the first bytes ("\u001f" at the longest), its length in the
// last, so that one entry is read and all eight bytes are stored at once.
using ByteForm = std::array<char, 8>;
constexpr std::size_t LengthByte = 7;
constexpr std::size_t LongestForm = 6;
constexpr std::size_t ChunkBytes = 4096;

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

const std::array<ByteForm, 256>& JsonOfEveryByte() {
    static const std::array<ByteForm, 256> table = [] {
        std::array<ByteForm, 256> forms{};
        for (int byte = 0; byte < 256; ++byte) {
            const std::string form = EscapedForm(static_cast<unsigned char>(byte));
            std::memcpy(forms[byte].data(), form.data(), form.size());
            forms[byte][LengthByte] = static_cast<char>(form.size());
        }
        return forms;
    }();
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

} // namespace

TextJsonWriter::TextJsonWriter(OutputWriter& output) : Output(output) {}

void TextJsonWriter::Begin() {
    Output.Write("{\n  \"text\": \"");
}

void TextJsonWriter::Add(std::string_view piece) {
    const auto& forms = JsonOfEveryByte();
    while (!piece.empty()) {
        const std::string_view chunk = piece.substr(0, ChunkBytes);
        piece.remove_prefix(chunk.size());
        char* const start = Output.Reserve(chunk.size() * LongestForm + sizeof(ByteForm));
        char* dest = start;
        std::size_t i = 0;
        while (i < chunk.size()) {
            std::uint64_t word;
            if (i + sizeof word <= chunk.size()) {
                // The plain bytes before the first other one; the rest is overwritten next.
                std::memcpy(&word, chunk.data() + i, sizeof word);
                const std::uint64_t marks = NotPlain(word);
                const std::size_t plain =
                    marks == 0 ? sizeof word : static_cast<std::size_t>(__builtin_ctzll(marks)) / 8;
                std::memcpy(dest, &word, sizeof word);
                dest += plain;
                i += plain;
                if (plain == sizeof word) {
                    continue;
                }
            }
            const ByteForm& form = forms[static_cast<unsigned char>(chunk[i++])];
            std::memcpy(dest, form.data(), form.size());
            dest += form[LengthByte];
        }
        Output.Commit(static_cast<std::size_t>(dest - start));
    }
}

void TextJsonWriter::End(Number length) {
    Output.Write("\",\n  \"length\": " + std::to_string(length) + "\n}\n");
}

} // namespace letterstat::cli
