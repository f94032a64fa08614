#include "cli/encoding/Encoding.h"

#include "cli/encoding/ByteForms.h"
#include "cli/encoding/Utf8Decoder.h"
#include "engine/kernels/WideBlocks.h"
#include "engine/text/Windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace letterstat::cli {

namespace {

std::string Utf8Form(unsigned char byte) {
    std::string form;
    AppendUtf8(form, Cp1252ToUnicode(byte));
    return form;
}

const ByteForms& Utf8OfEveryByte() {
    static const ByteForms table = MakeByteForms(Utf8Form);
    return table;
}

using PieceEncoder = std::size_t (*)(const unsigned char* bytes, std::size_t n, char* dest);

// ASCII is copied eight bytes at a time.
std::size_t EncodeByWords(const unsigned char* bytes, std::size_t n, char* dest) {
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    return PutFormsByWords(Utf8OfEveryByte(), bytes, n, dest,
                           [](std::uint64_t word) { return word & 0x8080808080808080; });
}

#if defined(__x86_64__)

#define LETTERSTAT_WIDE_CODE                                                                       \
    __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

constexpr std::size_t WideBytes = 64;

constexpr std::uint64_t EvenBits = 0x5555555555555555;
constexpr std::uint64_t OddBits = ~EvenBits;

// Encodes up to 64 bytes (`valid` of them) that hold only ASCII and 0xA0 to 0xFF, without a
// branch: each byte and its continuation byte (kept beyond ASCII only) are interleaved into 128
// bytes and packed with two compresses.
LETTERSTAT_WIDE_CODE inline __attribute__((always_inline)) char*
EncodeLatinBlock(__m512i v, std::uint64_t valid, std::uint64_t high, char* dest) {
    const std::uint64_t upperHalf =
        _mm512_cmpge_epu8_mask(v, _mm512_set1_epi8(static_cast<char>(0xC0)));
    __m512i leads = _mm512_mask_mov_epi8(v, high, _mm512_set1_epi8(static_cast<char>(0xC2)));
    leads = _mm512_mask_mov_epi8(leads, upperHalf, _mm512_set1_epi8(static_cast<char>(0xC3)));
    const __m512i continuations = _mm512_and_si512(v, _mm512_set1_epi8(static_cast<char>(0xBF)));
    const __m512i low = _mm512_permutex2var_epi8(
        leads, _mm512_load_si512(wide::InterleaveLow.data()), continuations);
    const __m512i highHalf = _mm512_permutex2var_epi8(
        leads, _mm512_load_si512(wide::InterleaveHigh.data()), continuations);
    const std::uint64_t keepLow = _pdep_u64(valid, EvenBits) | _pdep_u64(high, OddBits);
    const std::uint64_t keepHigh =
        _pdep_u64(valid >> 32, EvenBits) | _pdep_u64(high >> 32, OddBits);
    _mm512_storeu_si512(dest, _mm512_maskz_compress_epi8(keepLow, low));
    dest += __builtin_popcountll(keepLow);
    _mm512_storeu_si512(dest, _mm512_maskz_compress_epi8(keepHigh, highHalf));
    return dest + __builtin_popcountll(keepHigh);
}

// 64 bytes at a time, by EncodeLatinBlock where a block holds no byte of 0x80 to 0x9F (whose
// characters take three bytes or are rare), else byte by byte from the table; the last block is
// read with a masked load.
LETTERSTAT_WIDE_CODE std::size_t EncodeWide(const unsigned char* bytes, std::size_t n, char* dest) {
    const auto& forms = Utf8OfEveryByte();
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
        const std::uint64_t wide =
            high & _mm512_cmplt_epu8_mask(v, _mm512_set1_epi8(static_cast<char>(0xA0)));
        if (high == 0) { // ASCII, the same bytes in both encodings
            _mm512_storeu_si512(dest, v);
            dest += __builtin_popcountll(valid);
            continue;
        }
        if (wide == 0) {
            dest = EncodeLatinBlock(v, valid, high, dest);
            continue;
        }
        dest = PutForms(forms, bytes, i, std::min(n, i + WideBytes), dest);
    }
    return static_cast<std::size_t>(dest - start);
}

#undef LETTERSTAT_WIDE_CODE

PieceEncoder FastestEncoder() {
    if (wide::Available()) {
        return EncodeWide;
    }
    return EncodeByWords;
}

#else

PieceEncoder FastestEncoder() {
    return EncodeByWords;
}

#endif

} // namespace

DecodedText DecodeUtf8(std::string_view bytes) {
    Utf8Decoder decoder;
    DecodedText decoded;
    decoded.text.resize(Utf8Decoder::Capacity(bytes.size()));
    decoded.text.resize(decoder.Decode(bytes, decoded.text.data()));
    decoder.Finish();
    decoded.invalidOffset = decoder.InvalidOffset();
    decoded.replaced = decoder.Replaced();
    return decoded;
}

std::size_t EncodeUtf8Piece(std::string_view piece, char* dest, Kernel kernel) {
    static const PieceEncoder fastest = FastestEncoder();
    const PieceEncoder encode = kernel == Kernel::Fastest ? fastest : EncodeByWords;
    return encode(reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), dest);
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out(Utf8Capacity(text.size()), '\0');
    out.resize(EncodeUtf8Piece(text, out.data()));
    return out;
}

std::string EncodeOutput(std::string_view text, Encoding encoding) {
    return encoding == Encoding::Cp1252 ? std::string(text) : Cp1252ToUtf8(text);
}

void AppendUtf8(std::string& out, char32_t character) {
    const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xC0 | (character >> 6));
        put(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        put(0xE0 | (character >> 12));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    } else {
        put(0xF0 | (character >> 18));
        put(0x80 | ((character >> 12) & 0x3F));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    }
}

} // namespace letterstat::cli
