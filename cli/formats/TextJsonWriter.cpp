#include "cli/formats/TextJsonWriter.h"

#include "cli/encoding/ByteForms.h"
#include "cli/encoding/Encoding.h"
#include "cli/output/StdoutWriter.h"
#include "engine/kernels/WideBlocks.h"
#include "engine/text/Windows1252.h"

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

#if defined(__x86_64__)

#define LETTERSTAT_WIDE_CODE                                                                       \
    __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

constexpr std::size_t WideBytes = 64;

// The bytes written as a backslash and one letter, with that letter. Their low six bits all differ,
// so that 64-entry tables indexed by those bits tell them apart.
struct ShortEscape {
    unsigned char byte;
    char letter;
};
constexpr std::array<ShortEscape, 7> ShortEscapes = {
    {{'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}}};

// Each of those bytes at its place; every other place holds a byte whose low bits differ from the
// place, so that a byte equals its entry only if it is one of them.
constexpr std::array<char, WideBytes> MakeShortEscapeMatches() {
    std::array<char, WideBytes> table{};
    for (std::size_t i = 0; i < WideBytes; ++i) {
        table[i] = static_cast<char>((i + 1) % WideBytes);
    }
    for (const ShortEscape& escape : ShortEscapes) {
        table[escape.byte % WideBytes] = static_cast<char>(escape.byte);
    }
    return table;
}

constexpr std::array<char, WideBytes> MakeShortEscapeLetters() {
    std::array<char, WideBytes> table{};
    for (const ShortEscape& escape : ShortEscapes) {
        table[escape.byte % WideBytes] = escape.letter;
    }
    return table;
}

alignas(64) constexpr std::array<char, WideBytes> ShortEscapeMatches = MakeShortEscapeMatches();
alignas(64) constexpr std::array<char, WideBytes> ShortEscapeLetters = MakeShortEscapeLetters();

constexpr std::uint64_t EvenBits = 0x5555555555555555;
constexpr std::uint64_t OddBits = ~EvenBits;

LETTERSTAT_WIDE_CODE __m512i WideSplat(int byte) {
    return _mm512_set1_epi8(static_cast<char>(byte));
}

// Up to 64 bytes (`valid` of them) whose forms take one or two bytes, without a branch: the first
// and the second bytes of the forms (a second one for escapes and beyond ASCII only) are
// interleaved into 128 bytes and packed with two compresses.
LETTERSTAT_WIDE_CODE inline __attribute__((always_inline)) char*
EscapeShortForms(__m512i v, std::uint64_t valid, std::uint64_t high, std::uint64_t escapes,
                 char* dest) {
    const std::uint64_t upperHalf = _mm512_cmpge_epu8_mask(v, WideSplat(0xC0));
    __m512i firsts = _mm512_mask_mov_epi8(v, escapes, WideSplat('\\'));
    firsts = _mm512_mask_mov_epi8(firsts, high, WideSplat(0xC2));
    firsts = _mm512_mask_mov_epi8(firsts, upperHalf, WideSplat(0xC3));
    const __m512i seconds =
        _mm512_mask_permutexvar_epi8(_mm512_and_si512(v, WideSplat(0xBF)), escapes, v,
                                     _mm512_load_si512(ShortEscapeLetters.data()));
    const __m512i low =
        _mm512_permutex2var_epi8(firsts, _mm512_load_si512(wide::InterleaveLow.data()), seconds);
    const __m512i highHalf =
        _mm512_permutex2var_epi8(firsts, _mm512_load_si512(wide::InterleaveHigh.data()), seconds);
    const std::uint64_t twoBytes = high | escapes;
    const std::uint64_t keepLow = _pdep_u64(valid, EvenBits) | _pdep_u64(twoBytes, OddBits);
    const std::uint64_t keepHigh =
        _pdep_u64(valid >> 32, EvenBits) | _pdep_u64(twoBytes >> 32, OddBits);
    _mm512_storeu_si512(dest, _mm512_maskz_compress_epi8(keepLow, low));
    dest += __builtin_popcountll(keepLow);
    _mm512_storeu_si512(dest, _mm512_maskz_compress_epi8(keepHigh, highHalf));
    return dest + __builtin_popcountll(keepHigh);
}

// 64 bytes at a time, by EscapeShortForms where a block holds no other control byte and no byte
// of 0x80 to 0x9F (rare, with longer forms), else byte by byte from the table; the last block is
// read with a masked load.
LETTERSTAT_WIDE_CODE std::size_t EscapeWide(const unsigned char* bytes, std::size_t n, char* dest) {
    const auto& forms = JsonOfEveryByte();
    const __m512i matches = _mm512_load_si512(ShortEscapeMatches.data());
    char* const start = dest;
    for (std::size_t i = 0; i < n; i += WideBytes) {
        std::uint64_t valid = ~std::uint64_t{0};
        __m512i v;
        if (n - i >= WideBytes) {
            v = _mm512_loadu_si512(bytes + i);
        } else {
            valid = _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(n - i));
            v = _mm512_maskz_loadu_epi8(valid, bytes + i);
        }
        const std::uint64_t high = _mm512_movepi8_mask(v);
        const std::uint64_t escapes =
            _mm512_cmpeq_epi8_mask(_mm512_maskz_permutexvar_epi8(~std::uint64_t{0}, v, matches), v);
        const std::uint64_t longForms =
            (_mm512_cmplt_epu8_mask(v, WideSplat(0x20)) & ~escapes & valid) |
            (high & _mm512_cmplt_epu8_mask(v, WideSplat(0xA0)));
        if ((longForms | high | escapes) == 0) { // plain ASCII, the most common block
            _mm512_storeu_si512(dest, v);
            dest += __builtin_popcountll(valid);
            continue;
        }
        if (longForms == 0) {
            dest = EscapeShortForms(v, valid, high, escapes, dest);
            continue;
        }
        dest = PutForms(forms, bytes, i, std::min(n, i + WideBytes), dest);
    }
    return static_cast<std::size_t>(dest - start);
}

#undef LETTERSTAT_WIDE_CODE

ChunkEscaper FastestEscaper() {
    if (wide::Available()) {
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
