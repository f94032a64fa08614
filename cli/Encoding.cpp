/*
 * Converts text between UTF-8 and Windows-1252. Decoding is left to Utf8Decoder, while encoding
 * looks bytes up in a table of their UTF-8 forms and copies ASCII runs in blocks. The encoder is
 * chosen on the first call, by what the processor supports. Encoders store whole blocks and so
 * write beyond the bytes that count: the destination needs spare room, and only the returned
 * length is valid.
 */
#include "Encoding.h"

#include "Utf8Decoder.h"
#include "Windows1252.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace letterstat::cli {

namespace {

// The UTF-8 form of a byte in the first bytes, its length in the last, so that one entry is read
// and all eight bytes are stored at once.
using ByteForm = std::array<char, 8>;
// The last byte is free for the length, because a Windows-1252 character takes at most three bytes
// in UTF-8.
constexpr std::size_t LengthByte = 7;

const std::array<ByteForm, 256>& Utf8OfEveryByte() {
    // Built once, on the first call; the language makes this initialization safe across threads.
    static const std::array<ByteForm, 256> table = [] {
        std::array<ByteForm, 256> forms{};
        for (int byte = 0; byte < 256; ++byte) {
            std::string form;
            AppendUtf8(form, Cp1252ToUnicode(static_cast<unsigned char>(byte)));
            // For example, byte 0xE4 (ä) is stored as C3 A4 with length 2.
            std::memcpy(forms[byte].data(), form.data(), form.size());
            forms[byte][LengthByte] = static_cast<char>(form.size());
        }
        return forms;
    }();
    return table;
}

using PieceEncoder = std::size_t (*)(const unsigned char* bytes, std::size_t n, char* dest);

// ASCII is copied eight bytes at a time.
std::size_t EncodeByWords(const unsigned char* bytes, std::size_t n, char* dest) {
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    // Counting trailing zeros finds the first non-ASCII byte only if the first byte in memory is
    // the lowest of the word.
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    const auto& forms = Utf8OfEveryByte();
    char* const start = dest;
    std::size_t i = 0;
    while (i < n) {
        std::uint64_t word;
        // With fewer than eight bytes left, each goes through the table instead, so the load never
        // passes the end of the input.
        if (i + sizeof word <= n) {
            // The ASCII bytes before the first other one; the rest is overwritten next.
            std::memcpy(&word, bytes + i, sizeof word);
            const std::uint64_t high = word & HighBits;
            // If the third byte is the first with its high bit set, the lowest set bit is 23, and
            // 23 / 8 gives the two ASCII bytes before it.
            const std::size_t ascii =
                high == 0 ? sizeof word : static_cast<std::size_t>(__builtin_ctzll(high)) / 8;
            std::memcpy(dest, &word, sizeof word);
            dest += ascii;
            i += ascii;
            if (ascii == sizeof word) {
                continue;
            }
        }
        const ByteForm& form = forms[bytes[i++]];
        // Copying a fixed eight bytes avoids a copy of variable length; dest advances only by the
        // real length, so the next store covers the surplus.
        std::memcpy(dest, form.data(), form.size());
        dest += form[LengthByte];
    }
    return static_cast<std::size_t>(dest - start);
}

#if defined(__x86_64__)

#define LETTERSTAT_WIDE_CODE __attribute__((target("avx512f,avx512bw,bmi,bmi2")))

// ASCII 64 bytes at a time: each block is stored whole, the output goes on after its ASCII run
// and the byte that ends the run writes its form from the table; the last block is read with a
// masked load.
LETTERSTAT_WIDE_CODE std::size_t EncodeWide(const unsigned char* bytes, std::size_t n, char* dest) {
    constexpr std::size_t WideBytes = 64;
    const auto& forms = Utf8OfEveryByte();
    char* const start = dest;
    std::size_t i = 0;
    while (i < n) {
        __m512i block;
        std::uint64_t stops = 0;
        if (i + WideBytes <= n) {
            block = _mm512_loadu_si512(bytes + i);
        } else {
            // Here 1 to 63 bytes are left. With 3 left, valid is binary 111 and stops has every
            // bit from 3 upwards set, so the run ends at the end of the input at the latest.
            const std::uint64_t valid = _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(n - i));
            // Bytes outside the mask are not read from memory and become zero.
            block = _mm512_maskz_loadu_epi8(valid, bytes + i);
            stops = ~valid;
        }
        _mm512_storeu_si512(dest, block);
        stops |= _mm512_movepi8_mask(block);
        // Only a full block of pure ASCII gets here with zero, which also keeps zero from
        // __builtin_ctzll, whose result would be undefined.
        if (stops == 0) {
            dest += WideBytes;
            i += WideBytes;
            continue;
        }
        const auto ascii = static_cast<std::size_t>(__builtin_ctzll(stops));
        dest += ascii;
        i += ascii;
        // False when the run was ended by the end of the input and not by a non-ASCII byte.
        if (i < n) {
            const ByteForm& form = forms[bytes[i++]];
            std::memcpy(dest, form.data(), form.size());
            dest += form[LengthByte];
        }
    }
    return static_cast<std::size_t>(dest - start);
}

#undef LETTERSTAT_WIDE_CODE

PieceEncoder FastestEncoder() {
    // EncodeWide is compiled for all four features; on a processor lacking one of them it could
    // stop with an illegal instruction.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2")) {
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
    // The decoder writes through a raw pointer, so the text gets its largest possible size first
    // and is then cut to what was written.
    decoded.text.resize(Utf8Decoder::Capacity(bytes.size()));
    decoded.text.resize(decoder.Decode(bytes, decoded.text.data()));
    decoder.Finish();
    decoded.invalidOffset = decoder.InvalidOffset();
    decoded.replaced = decoder.Replaced();
    return decoded;
}

std::size_t EncodeUtf8Piece(std::string_view piece, char* dest) {
    static const PieceEncoder encode = FastestEncoder();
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

// The euro sign, U+20AC, takes the third branch: E0 with 2, 80 with 02 and 80 with 2C give E2 82
// AC.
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
