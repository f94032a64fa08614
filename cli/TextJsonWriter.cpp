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

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace letterstat::cli {

namespace {

// The JSON string form of a byte in the first bytes ("\u001f" at the longest), its length in the
// last, so that one entry is read and all eight bytes are stored at once.
using ByteForm = std::array<char, 8>;
constexpr std::size_t LengthByte = 7;
constexpr std::size_t LongestForm = 6;
constexpr std::size_t ChunkBytes = 4096;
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

using ChunkEscaper = std::size_t (*)(const unsigned char* bytes, std::size_t n, char* dest);

// Plain bytes are copied eight at a time.
std::size_t EscapeByWords(const unsigned char* bytes, std::size_t n, char* dest) {
    const auto& forms = JsonOfEveryByte();
    char* const start = dest;
    std::size_t i = 0;
    while (i < n) {
        std::uint64_t word;
        if (i + sizeof word <= n) {
            // The plain bytes before the first other one; the rest is overwritten next.
            std::memcpy(&word, bytes + i, sizeof word);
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
        const ByteForm& form = forms[bytes[i++]];
        std::memcpy(dest, form.data(), form.size());
        dest += form[LengthByte];
    }
    return static_cast<std::size_t>(dest - start);
}

#if defined(__x86_64__)

#define LETTERSTAT_WIDE_CODE __attribute__((target("avx512f,avx512bw,bmi,bmi2")))

// Plain bytes 64 at a time: each block is stored whole, the output goes on after its plain run
// and the byte that ends the run writes its form from the table; the last block is read with a
// masked load.
LETTERSTAT_WIDE_CODE std::size_t EscapeWide(const unsigned char* bytes, std::size_t n, char* dest) {
    constexpr std::size_t WideBytes = 64;
    const auto& forms = JsonOfEveryByte();
    const __m512i blank = _mm512_set1_epi8(' ');
    const __m512i quote = _mm512_set1_epi8('"');
    const __m512i backslash = _mm512_set1_epi8('\\');
    char* const start = dest;
    std::size_t i = 0;
    while (i < n) {
        __m512i block;
        std::uint64_t stops = 0;
        if (i + WideBytes <= n) {
            block = _mm512_loadu_si512(bytes + i);
        } else {
            const std::uint64_t valid = _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(n - i));
            block = _mm512_maskz_loadu_epi8(valid, bytes + i);
            stops = ~valid;
        }
        _mm512_storeu_si512(dest, block);
        // The bytes outside 0x20 to 0x7F (below the blank or beyond ASCII), quotes and backslashes.
        stops |= _mm512_cmpge_epu8_mask(_mm512_sub_epi8(block, blank), _mm512_set1_epi8(0x60)) |
                 _mm512_cmpeq_epi8_mask(block, quote) | _mm512_cmpeq_epi8_mask(block, backslash);
        if (stops == 0) {
            dest += WideBytes;
            i += WideBytes;
            continue;
        }
        const auto plain = static_cast<std::size_t>(__builtin_ctzll(stops));
        dest += plain;
        i += plain;
        if (i < n) {
            const ByteForm& form = forms[bytes[i++]];
            std::memcpy(dest, form.data(), form.size());
            dest += form[LengthByte];
        }
    }
    return static_cast<std::size_t>(dest - start);
}

#undef LETTERSTAT_WIDE_CODE

ChunkEscaper FastestEscaper() {
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2")) {
        return EscapeWide;
    }
    return EscapeByWords;
}

#else

ChunkEscaper FastestEscaper() {
    return EscapeByWords;
}

#endif

} // namespace

TextJsonWriter::TextJsonWriter(OutputWriter& output) : Output(output) {}

void TextJsonWriter::Begin() {
    Output.Write("{\n  \"text\": \"");
}

void TextJsonWriter::Add(std::string_view piece) {
    static const ChunkEscaper escape = FastestEscaper();
    while (!piece.empty()) {
        const std::string_view chunk = piece.substr(0, ChunkBytes);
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
